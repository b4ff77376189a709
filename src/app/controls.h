#pragma once

#include "content.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QFont>
#include <QPixmap>
#include <optional>
#include <span>
#include <vector>

class QKeyEvent;
class QPushButton;

namespace dolls {

// Builds the command buttons of a window, in tab order, and gives the first one the
// focus for when the window is first shown. Enter and Space both press a focused button.
// Returns them in the order of `buttons`.
std::vector<QPushButton *> addCommandButtons(QWidget *window, std::span<const CommandButtonRow> buttons);

// The pictures are drawn from pixels made for the screen: on a screen above 1x they come
// from their 2x files, baked beside the 1x ones ("menu-background@2x.jpg"). The ratio the
// program draws for is the largest of its screens'. (A GIF's 2x file is a PNG with a
// palette and one transparent colour, as it decodes several times faster.)
qreal pictureRatio();

// The picture at `path` for a screen of `ratio`: the 1x file as it is at 1x or where there
// is no 2x file; else the 2x pixels, reduced smoothly to the ratio where it lies between
// 1 and 2 (and the 1x pixels below 1x), carrying the ratio as their devicePixelRatio, so
// that the picture keeps its 1x size in logical pixels.
QImage densePicture(const QString &path, qreal ratio = pictureRatio());

// The picture at `path` stretched to `size` (in logical pixels) for a screen of `ratio`,
// smoothly, from its 2x pixels on a screen above 1x.
QImage stretchedPicture(const QString &path, QSize size, qreal ratio = pictureRatio());

// A picture stretched to fill its rectangle that reacts to a click (press and release on
// it) and nothing else: no pressed or hover look, no double-click action. It takes no
// focus, unless its window gives it the focus for an assistive tool; then Enter and Space
// press it, the arrow keys move on, and a frame shows that it has the focus.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    PictureButton(const QString &name, const QPixmap &picture, QWidget *parent);

    // What the button draws; made at the button's size, the picture is drawn unscaled.
    const QPixmap &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap picture_;
};

// With the keyboard focus on a picture or a garment, the arrow keys move it as Tab and
// Shift+Tab do: true for Right and Down (on), false for Left and Up (back), nothing for
// any other key.
std::optional<bool> arrowDirection(const QKeyEvent *event);

// Draws the keyboard focus frame inside `r`: dark, with a light line within, so that it shows
// on any picture.
void drawFocusFrame(QPainter &painter, const QRect &r);

} // namespace dolls
