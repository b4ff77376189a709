#include "controls.h"

#include "accessibility.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace dolls {

QFont FontStyle::toFont() const
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

namespace {

// A raised button whose face is exactly its background colour, sunk while pressed, with a
// darker frame while it has the keyboard focus.
QString buttonStyle(const QColor &face)
{
    return QStringLiteral("QPushButton { background-color: %1; color: black; border: 3px outset %2;"
                          " padding: 1px; }"
                          " QPushButton:focus { border-color: %3; }"
                          " QPushButton:pressed { border-style: inset; }")
        .arg(face.name(), face.darker(115).name(), face.darker(170).name());
}

constexpr int buttonFrame = 4; // border and padding on each side, as in buttonStyle()

// Breaks a caption at blanks so that each line fits `width`, where it has to.
QString wrapCaption(const QFontMetrics &metrics, const QString &caption, int width)
{
    if (metrics.horizontalAdvance(caption) <= width)
        return caption;
    QStringList lines;
    QString line;
    for (const QString &word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

// Shows the caption on one line where it fits, else wrapped at blanks, like the buttons
// of the classic toolkits; where even that does not fit, the face is narrowed a little,
// and for the longer words of some languages it is made a little smaller as well.
void fitCaption(QPushButton *button, const QString &caption)
{
    const QRect area = button->rect().adjusted(buttonFrame, buttonFrame, -buttonFrame, -buttonFrame);
    QFont font = button->font();
    const int designed = font.pixelSize();
    const int smallest = designed * 3 / 4;
    for (int size = designed; size >= smallest; --size) {
        font.setPixelSize(size);
        for (int stretch = 100; stretch >= 70; stretch -= 5) {
            font.setStretch(stretch);
            const QFontMetrics metrics(font);
            const QString text = wrapCaption(metrics, caption, area.width());
            const QRect needed = metrics.boundingRect(area, Qt::AlignCenter, text);
            if (area.contains(needed) || (stretch == 70 && size == smallest)) {
                button->setFont(font);
                button->setText(text);
                return;
            }
        }
    }
}

} // namespace

std::vector<QPushButton *> addCommandButtons(QWidget *window, std::span<const CommandButtonRow> buttons)
{
    std::vector<const CommandButtonRow *> byTab;
    for (const auto &row : buttons)
        byTab.push_back(&row);
    std::sort(byTab.begin(), byTab.end(),
              [](const auto *a, const auto *b) { return a->tabIndex < b->tabIndex; });

    std::vector<QPushButton *> made(buttons.size());
    QPushButton *previous = nullptr;
    for (const auto *row : byTab) {
        auto *button = new QPushButton(window);
        button->setObjectName(row->name);
        button->setGeometry(row->rect);
        button->setFont(row->font.toFont());
        fitCaption(button, QCoreApplication::translate("Buttons", row->caption.constData()));
        button->setStyleSheet(buttonStyle(row->background));
        button->setAutoDefault(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->raise(); // command buttons lie above every picture
        if (previous)
            QWidget::setTabOrder(previous, button);
        else
            button->setFocus();
        previous = button;
        made[row - buttons.data()] = button;
    }
    return made;
}

qreal pictureRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

namespace {

// A picture of `size` in `format`, its pixels not yet set, where it takes a MiB or more (a
// 1x background); else a null image, and the picture is left to the usual allocator. Every
// 4 KiB page of memory new to the process costs a fault when it is first touched (about
// 15 us on a virtual machine), and the first touch of a 2x background's pages costs more
// than decoding it. So a large picture gets memory of its own that the kernel may back with
// 2 MiB pages, 512 times fewer faults: aligned to such a page and rounded up to whole ones,
// since a page only partly inside could not be backed so. Being its own mapping, it goes
// back to the system as soon as the picture is let go, as when a window hides.
QImage largePicture(QSize size, QImage::Format format)
{
#ifdef MADV_HUGEPAGE
    constexpr std::size_t largePage = std::size_t(2) << 20;
    const qsizetype bytesPerLine = (qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(std::max(size.height(), 0));
    if (bytes >= largePage / 2) {
        const std::size_t whole = (bytes + largePage - 1) / largePage * largePage;
        void *mapped = mmap(nullptr, whole + largePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped != MAP_FAILED) {
            // Keeps the aligned part of the mapping only.
            auto *start = static_cast<char *>(mapped);
            char *aligned = start + (largePage - reinterpret_cast<std::uintptr_t>(start) % largePage) % largePage;
            if (aligned > start)
                munmap(start, std::size_t(aligned - start));
            if (char *end = aligned + whole; end < start + whole + largePage)
                munmap(end, std::size_t(start + whole + largePage - end));
            madvise(aligned, whole, MADV_HUGEPAGE); // a hint: fine if refused
            struct Mapping {
                void *at;
                std::size_t bytes;
            };
            const auto unmap = [](void *held) {
                const auto *mapping = static_cast<Mapping *>(held);
                munmap(mapping->at, mapping->bytes);
                delete mapping;
            };
            return QImage(reinterpret_cast<uchar *>(aligned), size.width(), size.height(), bytesPerLine, format, unmap,
                          new Mapping{aligned, whole});
        }
    }
#endif
    Q_UNUSED(size);
    Q_UNUSED(format);
    return QImage();
}

// The picture at `path`; a large one is decoded straight into memory from largePicture().
QImage readLargePicture(const QString &path)
{
    QImageReader reader(path);
    QImage image = largePicture(reader.size(), reader.imageFormat());
    if (!reader.read(&image))
        return QImage();
    return image;
}

// `image` smoothly scaled to `pixels`, drawn for a screen of `ratio`.
QImage scaledTo(QImage image, QSize pixels, qreal ratio)
{
    if (image.size() != pixels) {
        const bool reducedAtMostByHalf = pixels.width() * 2 >= image.width() && pixels.height() * 2 >= image.height();
        if (reducedAtMostByHalf && !image.hasAlphaChannel() && image.depth() == 32) {
            // Drawn into memory of its own (see largePicture()). Filtered from its four
            // nearest pixels, every source pixel still counts down to half the size.
            QImage scaled = largePicture(pixels, QImage::Format_RGB32);
            if (scaled.isNull())
                scaled = QImage(pixels, QImage::Format_RGB32);
            QPainter painter(&scaled);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(scaled.rect()), image);
            painter.end();
            image = std::move(scaled);
        } else {
            if (image.format() == QImage::Format_Indexed8) // smooth scaling works on full colour
                image.convertTo(QImage::Format_ARGB32_Premultiplied);
            image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

QImage densePicture(const QString &path, qreal ratio)
{
    if (ratio == 1.0)
        return readLargePicture(path);
    if (ratio < 1.0) { // a scene shrunk to a small screen
        QImage image = readLargePicture(path);
        return scaledTo(image, (QSizeF(image.size()) * ratio).toSize(), ratio);
    }
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString dense = path.left(dot) + QLatin1String("@2x");
    QImage image = readLargePicture(dense + path.mid(dot));
    if (image.isNull())
        image = readLargePicture(dense + QLatin1String(".png")); // GIF pictures have PNG ones
    if (image.isNull())
        return QImage(path);
    if (ratio >= 2.0) {
        image.setDevicePixelRatio(2.0); // above 2x the painter enlarges these
        return image;
    }
    const QSize pixels = (QSizeF(image.size()) * (ratio / 2.0)).toSize();
    return scaledTo(std::move(image), pixels, ratio);
}

QImage stretchedPicture(const QString &path, QSize size, qreal ratio)
{
    return scaledTo(densePicture(path, ratio > 1.0 ? 2.0 : 1.0), (QSizeF(size) * ratio).toSize(), ratio);
}

PictureButton::PictureButton(const QString &name, const QPixmap &picture, QWidget *parent)
    : QAbstractButton(parent), picture_(picture)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    installPictureButtonAccessibility(this);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
    if (hasFocus())
        drawFocusFrame(painter, rect());
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
    } else if (const std::optional<bool> next = arrowDirection(event)) {
        focusNextPrevChild(*next);
    } else {
        QAbstractButton::keyPressEvent(event); // Space presses, as on every button
    }
}

std::optional<bool> arrowDirection(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return false;
    default:
        return std::nullopt;
    }
}

void drawFocusFrame(QPainter &painter, const QRect &r)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    QPen pen(QColor(0x10, 0x20, 0x80), 3);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5));
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter.drawRect(QRectF(r).adjusted(3.5, 3.5, -3.5, -3.5));
    painter.restore();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is not a new click.
    event->accept();
}

} // namespace dolls
