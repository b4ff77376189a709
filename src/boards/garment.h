#pragma once

// The garment model of a dress-up board, free of widgets: every item's rectangle and what
// a click and a double click do to it.

#include "app/content.h"

#include <QPoint>
#include <QRect>
#include <span>
#include <vector>

namespace dolls {

// The items of one board and where each one is now. Items are kept in definition order,
// the top-most first: item i has layer count() - i, and the layers never change.
class Wardrobe
{
public:
    explicit Wardrobe(std::span<const GarmentRow> items);

    int count() const { return int(items_.size()); }
    const GarmentRow &garment(int item) const { return items_[item]; }

    // The item's current rectangle, as it is drawn.
    QRect rect(int item) const { return current_[item]; }

    // The item's Click and DblClick. Each applies one rectangle and returns whether the
    // item moved or changed size.
    bool click(int item);
    bool doubleClick(int item);

    // Whether the item is on the doll: its current rectangle is its put-on rectangle.
    bool isWorn(int item) const;

    // The top-most item whose rectangle holds the pixel, or -1 for bare background.
    int itemAt(QPoint pixel) const;

private:
    bool apply(int item, const QRect &r);

    std::span<const GarmentRow> items_;
    std::vector<QRect> current_;
};

} // namespace dolls
