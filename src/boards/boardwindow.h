#pragma once

#include "app/controls.h"
#include "app/programwindow.h"
#include "garment.h"

#include <QImage>
#include <vector>

namespace dolls {

// A picture control that holds no picture and does nothing: it shows nothing and lets the
// mouse through to whatever lies under it.
struct EmptyPictureSpec {
    const char *name;
    TwipRect rect;
};

// What makes one dress-up board: its window, its BACK TO MENU button, its units, its
// garment items in definition order (the top-most first) and any empty picture controls.
struct BoardDefinition {
    WindowId window;
    CommandButtonSpec back;
    BoardUnits units;
    std::span<const GarmentSpec> items;
    std::span<const EmptyPictureSpec> emptyPictures = {};
};

const BoardDefinition &brownBoyBoard();
const BoardDefinition &pinkBoyBoard();
const BoardDefinition &brownGirlBoard();
const BoardDefinition &pinkGirlBoard();

// The board of a board window.
const BoardDefinition &boardDefinition(WindowId id);

// A garment picture by its file's base name; each is decoded once per run and shared by
// every board that shows it. It is kept with one byte a pixel (its own palette, with the
// transparent colour in it), as the GIF was.
QImage garmentPicture(const char *picture);

// Drops the decoded garment pictures, so that the next board built decodes its own again
// (the benchmark measures a board's first opening this way).
void forgetGarmentPictures();

// A dress-up board: the doll on its field, the garments drawn over it in their layers, and
// the way back to the menu above them all. A click on a garment is its Click; the second
// press of a double click is the DblClick of the garment under the pointer then.
class BoardWindow : public ProgramWindow
{
    Q_OBJECT
public:
    explicit BoardWindow(const BoardDefinition &board);

    const Wardrobe &wardrobe() const { return wardrobe_; }

    // A garment's Click and DblClick, whether from the mouse or from an assistive tool:
    // the item takes its new rectangle and what changed is repainted.
    void garmentClick(int item);
    void garmentDblClick(int item);

signals:
    // A garment went on or came off (wardrobe().isWorn(item) says which).
    void garmentChanged(int item);

protected:
    void paintContent(QPainter &painter, const QRegion &exposed) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // Schedules a repaint of where the item was and where it is now.
    void scheduleRepaint(const QRect &before, int item);
    void apply(int item, bool (Wardrobe::*event)(int));

    Wardrobe wardrobe_;
    std::vector<QImage> pictures_;
    int pressed_ = -1; // the item under the first press of a click, if any
};

} // namespace dolls
