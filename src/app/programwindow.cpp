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
    : QWidget(nullptr), definition_(definition), background_(definition.background.resolve())
{
    setObjectName(QString::fromLatin1(definition.name));
    setWindowTitle(QCoreApplication::translate("Windows", definition.caption));

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (definition.minMaxBoxes)
        flags |= Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);

    if (definition.sharedIcon)
        setWindowIcon(QIcon(QString::fromLatin1(sharedIconPath)));
    if (definition.picture) {
        // Three bytes a pixel: the full-screen pictures are opaque, and the windows keep
        // them for the whole run.
        picture_ = densePicture(localPicture(definition.picture)).convertToFormat(QImage::Format_RGB32);
    }

    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(restoredGeometry().size());
}

QRect ProgramWindow::restoredGeometry() const
{
    QRect client = definition_.storedClient.toPixels();
    if (definition_.placement == Placement::CentreScreen) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            client.moveCenter(screen->geometry().center());
    }
    return client;
}

void ProgramWindow::hideAndRelease()
{
    hide();
    destroy();
}

void ProgramWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), background_);
    if (!picture_.isNull()) {
        const QRectF exposed(event->rect());
        const qreal ratio = picture_.devicePixelRatio();
        painter.drawImage(exposed, picture_, QRectF(exposed.topLeft() * ratio, exposed.size() * ratio));
    }
    paintContent(painter, event->rect());
}

void ProgramWindow::paintContent(QPainter &, const QRect &) {}

void ProgramWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit closeRequested();
}

} // namespace dolls
