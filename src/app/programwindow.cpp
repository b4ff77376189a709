#include "programwindow.h"

#include "controls.h"
#include "language.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>

namespace dolls {

ProgramWindow::ProgramWindow(const WindowDefinition &definition)
    : QWidget(nullptr), definition_(definition), background_(definition.backgroundColour())
{
    setObjectName(definition.name);
    setWindowTitle(QCoreApplication::translate("Windows", definition.caption.constData()));

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (definition.minMaxBoxes)
        flags |= Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);

    if (definition.sharedIcon)
        setWindowIcon(QIcon(QString::fromLatin1(sharedIconPath)));
    // Read on a thread of its own while the window builds its controls and decodes their
    // pictures: on two cores a board is up a few milliseconds sooner.
    reading_ = readPicture();

    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(restoredGeometry().size());
}

QRect ProgramWindow::restoredGeometry() const
{
    QRect client = definition_.client;
    if (definition_.placement == Placement::CentreScreen) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            client.moveCenter(screen->geometry().center());
    }
    return client;
}

std::future<QImage> ProgramWindow::readPicture() const
{
    if (definition_.picture.isEmpty())
        return {};
    // Where no thread can be started it is read when first painted.
    return std::async(std::launch::async | std::launch::deferred,
                      [path = localPicture(definition_.picture), ratio = pictureRatio()] {
                          // Opaque: the full-screen pictures need no alpha channel.
                          return densePicture(path, ratio).convertToFormat(QImage::Format_RGB32);
                      });
}

void ProgramWindow::hideAndRelease()
{
    hide();
    destroy();
    // A 2x picture is four times the memory: a hidden window gives it back and reads it
    // again when next painted. At 1x the window keeps its picture for the whole run.
    if (picture_.devicePixelRatio() > 1.0)
        picture_ = QImage();
}

void ProgramWindow::showEvent(QShowEvent *event)
{
    // Given back by hideAndRelease(): read again while the window system shows the window.
    if (picture_.isNull() && !reading_.valid())
        reading_ = readPicture();
    QWidget::showEvent(event);
}

void ProgramWindow::paintEvent(QPaintEvent *event)
{
    if (reading_.valid())
        picture_ = reading_.get();
    QPainter painter(this);
    for (const QRect &part : event->region()) { // a moved garment exposes two rectangles
        painter.fillRect(part, background_);
        if (!picture_.isNull()) {
            const QRectF exposed(part);
            const qreal ratio = picture_.devicePixelRatio();
            painter.drawImage(exposed, picture_, QRectF(exposed.topLeft() * ratio, exposed.size() * ratio));
        }
    }
    paintContent(painter, event->region());
}

void ProgramWindow::paintContent(QPainter &, const QRegion &) {}

void ProgramWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit closeRequested();
}

} // namespace dolls
