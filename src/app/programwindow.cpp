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
    loadPicture();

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

void ProgramWindow::loadPicture()
{
    // Opaque: the full-screen pictures need no alpha channel.
    if (!definition_.picture.isEmpty())
        picture_ = densePicture(localPicture(definition_.picture)).convertToFormat(QImage::Format_RGB32);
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

void ProgramWindow::paintEvent(QPaintEvent *event)
{
    if (picture_.isNull())
        loadPicture();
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
