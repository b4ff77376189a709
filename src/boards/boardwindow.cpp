#include "boardwindow.h"

#include "garmentaccessible.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>

namespace dolls {

namespace {

QHash<QByteArray, QImage> &decodedPictures()
{
    static QHash<QByteArray, QImage> decoded;
    return decoded;
}

// The picture with a palette of its own colours, one of them transparent; unchanged where
// it has more colours than a palette holds.
QImage withPalette(const QImage &decoded)
{
    const QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    QHash<QRgb, int> entry;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb colour = qAlpha(in[x]) == 0 ? 0u : in[x];
            auto found = entry.constFind(colour);
            if (found == entry.constEnd()) {
                if (table.size() == 256)
                    return argb;
                found = entry.insert(colour, int(table.size()));
                table.append(colour);
            }
            out[x] = uchar(*found);
        }
    }
    indexed.setColorTable(table);
    indexed.setDevicePixelRatio(decoded.devicePixelRatio());
    return indexed;
}

} // namespace

void forgetGarmentPictures()
{
    decodedPictures().clear();
}

QImage garmentPicture(const char *picture)
{
    QHash<QByteArray, QImage> &decoded = decodedPictures();
    const QByteArray key(picture);
    auto found = decoded.constFind(key);
    if (found == decoded.constEnd())
        found = decoded.insert(key, withPalette(densePicture(QStringLiteral(":/pictures/garments/%1.gif").arg(QLatin1String(picture)))));
    return *found;
}

BoardWindow::BoardWindow(const BoardDefinition &board)
    : ProgramWindow(windowDefinition(board.window)), board_(board), wardrobe_(board.items, board.units)
{
    pictures_.reserve(board.items.size());
    for (const GarmentSpec &item : board.items)
        pictures_.push_back(garmentPicture(item.picture));
    for (const EmptyPictureSpec &empty : board.emptyPictures) {
        auto *control = new QWidget(this);
        control->setObjectName(QString::fromLatin1(empty.name));
        control->setGeometry(empty.rect.toPixels());
        control->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    addCommandButtons(this, {&board.back, 1});
    attachGarmentAccessibility(this);
}

void BoardWindow::paintContent(QPainter &painter, const QRect &exposed)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int item = wardrobe_.count() - 1; item >= 0; --item) { // layer 1 up
        const QRect r = wardrobe_.pixelRect(item);
        if (r.intersects(exposed))
            painter.drawImage(r, pictures_[item]);
    }
}

void BoardWindow::changed(const QRect &before, int item)
{
    update(QRegion(before) + wardrobe_.pixelRect(item));
}

void BoardWindow::apply(int item, bool (Wardrobe::*event)(int))
{
    const QRect before = wardrobe_.pixelRect(item);
    if ((wardrobe_.*event)(item)) {
        changed(before, item);
        garmentMoved(this, item);
    }
}

void BoardWindow::garmentClick(int item)
{
    apply(item, &Wardrobe::click);
}

void BoardWindow::garmentDblClick(int item)
{
    apply(item, &Wardrobe::doubleClick);
}

void BoardWindow::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton ? wardrobe_.itemAt(event->position().toPoint()) : -1;
}

void BoardWindow::mouseReleaseEvent(QMouseEvent *event)
{
    const int item = pressed_;
    pressed_ = -1;
    if (event->button() != Qt::LeftButton || item < 0 || wardrobe_.itemAt(event->position().toPoint()) != item)
        return;
    garmentClick(item);
}

void BoardWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    pressed_ = -1; // the release that follows is not a click
    if (event->button() != Qt::LeftButton)
        return;
    const int item = wardrobe_.itemAt(event->position().toPoint());
    if (item < 0)
        return;
    garmentDblClick(item);
}

const BoardDefinition &boardDefinition(WindowId id)
{
    static const BoardDefinition boards[] = {brownBoyBoard(), pinkBoyBoard(), brownGirlBoard(), pinkGirlBoard()};
    return rowOf(boards, id);
}

} // namespace dolls
