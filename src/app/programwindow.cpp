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
    startLoadingPicture();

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

void ProgramWindow::startLoadingPicture()
{
    if (definition_.picture.isEmpty())
        return;
    // Where no thread can be started, it is read when the window is first painted.
    loading_ = std::async(std::launch::async | std::launch::deferred,
                          [path = localPicture(definition_.picture), ratio = pictureRatio()] {
                              // Opaque: the full-screen pictures need no alpha channel.
                              return densePicture(path, ratio).convertToFormat(QImage::Format_RGB32);
                          });
}

void ProgramWindow::hideAndRelease()
{
    hide();
    destroy();
    // A 2x picture is four times the memory: a hidden window gives it back (or waits for it
    // and drops it, if it was still being read) and reads it again when next painted. At 1x
    // the window keeps its picture for the whole run.
    if (pictureRatio() > 1.0) {
        loading_ = {};
        picture_ = QImage();
    }
}

void ProgramWindow::paintEvent(QPaintEvent *event)
{
    if (picture_.isNull() && !loading_.valid())
        startLoadingPicture();
    if (loading_.valid())
        picture_ = loading_.get();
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
