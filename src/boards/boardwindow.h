#pragma once

#include "app/controls.h"
#include "app/programwindow.h"
#include "garment.h"

#include <QImage>
#include <vector>

namespace dolls {

// A garment picture by its file's base name; each is decoded once per run and shared by
// every board that shows it. It is kept with one byte a pixel (its own palette, with the
// transparent colour in it), as the GIF was.
QImage garmentPicture(const QByteArray &picture);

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

    QAbstractButton *backButton() const override { return back_; }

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
    QAbstractButton *back_ = nullptr;
    int pressed_ = -1; // the item under the first press of a click, if any
};

} // namespace dolls
