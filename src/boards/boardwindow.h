#pragma once

#include "app/controls.h"
#include "app/programwindow.h"
#include "garment.h"

#include <QHash>
#include <QImage>
#include <future>
#include <span>
#include <utility>
#include <vector>

namespace dolls {

// The garment pictures decoded so far, by their file's base name: each is decoded once and
// shared by every board that shows it.
class GarmentPictures
{
public:
    // The picture, decoded now if it has not been yet.
    QImage picture(const QByteArray &name);

    // Decodes the pictures of `items` that are not decoded yet, spread over the processor's
    // cores (on a 2x screen there are four times the pixels to decode).
    void decode(std::span<const GarmentRow> items);

    // Starts decoding the pictures of every board on threads of their own, while the menu
    // waits for a click; the next decode() takes them, waiting for any not done yet.
    void decodeAhead(std::span<const BoardDefinition> boards);

private:
    using Decoded = std::vector<std::pair<QByteArray, QImage>>;
    // The pictures of `items` neither decoded nor in `names` yet, added to `names`.
    std::vector<QByteArray> missing(std::span<const GarmentRow> items, std::vector<QByteArray> names = {}) const;
    static Decoded decodeSpread(const std::vector<QByteArray> &names);
    void keep(Decoded decoded);
    // Keeps what decodeAhead() made, waiting for it if need be.
    void takeAhead();

    QHash<QByteArray, QImage> decoded_;
    std::future<Decoded> ahead_;
};

// A dress-up board: the doll on its field, the garments drawn over it in their layers, and
// the way back to the menu above them all. A click on a garment is its Click; the second
// press of a double click is the DblClick of the garment under the pointer then.
class BoardWindow : public ProgramWindow
{
    Q_OBJECT
public:
    // Takes its garments' pictures from `pictures`, decoding there the ones no board has yet.
    BoardWindow(const BoardDefinition &board, GarmentPictures &pictures);

    const BoardDefinition &board() const { return board_; }
    const Wardrobe &wardrobe() const { return wardrobe_; }

    // A garment's Click and DblClick, whether from the mouse or from an assistive tool:
    // the item takes its new rectangle and what changed is repainted.
    void garmentClick(int item);
    void garmentDblClick(int item);

    // Puts the item on the doll, or takes it off, as the mouse would: a click where a
    // click does it, else a double click (its Click, then its DblClick).
    void putOn(int item);
    void takeOff(int item);

    // The garment that has the keyboard focus, or -1. With an assistive tool listening,
    // Tab goes from the button to the garments, those on the doll first, then the
    // wardrobe's in reading order; Enter or Space puts the focused one on or takes it off,
    // and it keeps the focus.
    int focusedGarment() const { return hasFocus() ? focused_ : -1; }

    // The order in which Tab visits the garments now.
    std::vector<int> keyboardOrder() const;

    QAbstractButton *backButton() const override { return back_; }

signals:
    // A garment went on or came off (wardrobe().isWorn(item) says which).
    void garmentChanged(int item);

protected:
    void paintContent(QPainter &painter, const QRegion &exposed) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void focusGarment(int item);
    // Schedules a repaint of where the item was and where it is now.
    void scheduleRepaint(const QRect &before, int item);
    void apply(int item, bool (Wardrobe::*event)(int));

    const BoardDefinition &board_;
    Wardrobe wardrobe_;
    std::vector<QImage> pictures_;
    QAbstractButton *back_ = nullptr;
    int pressed_ = -1; // the item under the first press of a click, if any
    int focused_ = -1; // the garment the keyboard is on, while the board has the focus
};

} // namespace dolls
