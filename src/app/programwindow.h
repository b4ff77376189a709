#pragma once

#include "content.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <future>

class QAbstractButton;
class QPainter;

namespace dolls {

// A top-level window of the program with its window-level properties: caption, title-bar
// buttons, icon, background colour and background picture (drawn unscaled at the top left).
class ProgramWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ProgramWindow(const WindowDefinition &definition);

    const WindowDefinition &definition() const { return definition_; }
    WindowId id() const { return definition_.window; }

    // Runs once, right after the window is built and before it is first shown.
    virtual void formLoad() {}

    // Hides the window and gives back its on-screen surface and drawing buffer (and, on a
    // screen above 1x, its decoded background picture); the window and all its controls
    // keep their state, and the next show makes a new surface.
    void hideAndRelease();

    // The client rectangle of the restored window, in pixels.
    QRect restoredGeometry() const;

    // The button that leads back to the menu, where the window has one.
    virtual QAbstractButton *backButton() const { return nullptr; }

signals:
    // The user closed the window from its title bar; the window stays as it is and the
    // registry decides what happens.
    void closeRequested();

protected:
    // Draws what lies over the background, within the exposed region.
    virtual void paintContent(QPainter &painter, const QRegion &exposed);

    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The background picture, ready to draw; null for a window without one.
    std::future<QImage> readPicture() const;

    const WindowDefinition &definition_;
    QColor background_;
    std::future<QImage> reading_; // the picture until its first paint
    QImage picture_;
};

} // namespace dolls
