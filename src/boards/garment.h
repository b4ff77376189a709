#pragma once

// The garment model of a dress-up board, free of widgets: every item's rectangles and
// what a click and a double click do to them.

#include "app/geometry.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <span>
#include <vector>

namespace dolls {

// Normal: a click puts the item on and a double click takes it off. Reversed: the other
// way round.
enum class Binding { Normal, Reversed };

struct GarmentSpec {
    const char *name;    // the item's control name
    const char *picture; // its picture: assets/baked/garments/<picture>.gif
    QSize pictureSize;   // the picture's own size in pixels
    TwipRect start;      // where it lies when the board is built
    UnitRect putOn;      // its place on the doll
    UnitRect takeOff;    // its place in the wardrobe once taken off
    const char *description; // what the picture shows, in words: "red T-shirt"
    Binding binding = Binding::Normal;
};

// How many twips one board unit is, per axis (single precision, as the boards define it).
struct BoardUnits {
    float x = 1.0f;
    float y = 1.0f;
};

// The items of one board and where each one is now. Items are kept in definition order,
// the top-most first: item i has layer count() - i, and the layers never change.
class Wardrobe
{
public:
    Wardrobe(std::span<const GarmentSpec> items, BoardUnits units);

    int count() const { return int(items_.size()); }
    const GarmentSpec &garment(int item) const { return items_[item]; }

    // The item's current rectangle in twips, and in pixels as it is drawn.
    QRectF rect(int item) const { return current_[item]; }
    QRect pixelRect(int item) const;

    // A rectangle in board units, in twips.
    QRectF toTwips(const UnitRect &r) const;

    // The item's Click and DblClick. Each applies one rectangle and returns whether the
    // item moved or changed size.
    bool click(int item);
    bool doubleClick(int item);

    // Whether the item is on the doll: its current rectangle is its put-on rectangle.
    bool isWorn(int item) const;

    // The top-most item whose drawn rectangle holds the pixel, or -1 for bare background.
    int itemAt(QPoint pixel) const;

private:
    bool apply(int item, const UnitRect &r);

    std::span<const GarmentSpec> items_;
    BoardUnits units_;
    std::vector<QRectF> current_;
};

} // namespace dolls
