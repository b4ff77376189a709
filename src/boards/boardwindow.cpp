#include "boardwindow.h"

#include "app/accessibility.h"
#include "garmentaccessible.h"

#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <future>
#include <span>
#include <vector>

namespace dolls {

namespace {

// Kept ready to draw: a garment is stretched to its rectangle at each paint (the wardrobe's
// is smaller than the doll's), and the painter's fast smooth path takes premultiplied
// colours only; from a palette it would convert every pixel at every paint. Above 1x it is
// kept as its 2x pixels are, whatever the scale, for the same reason.
QImage decodeGarment(const QByteArray &picture)
{
    const qreal ratio = pictureRatio();
    return densePicture(QStringLiteral(":/pictures/garments/%1.gif").arg(QLatin1String(picture)), ratio > 1.0 ? 2.0 : ratio)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

std::vector<QByteArray> GarmentPictures::missing(std::span<const GarmentRow> items, std::vector<QByteArray> names) const
{
    for (const GarmentRow &item : items) {
        const QByteArray key(item.picture);
        if (!decoded_.contains(key) && std::find(names.begin(), names.end(), key) == names.end())
            names.push_back(key);
    }
    return names;
}

GarmentPictures::Decoded GarmentPictures::decodeSpread(const std::vector<QByteArray> &names)
{
    const std::size_t workers = std::clamp<std::size_t>(QThread::idealThreadCount(), 1, std::min<std::size_t>(4, names.size()));
    Decoded decoded(names.size());
    auto decodeEvery = [&](std::size_t first) {
        for (std::size_t i = first; i < names.size(); i += workers)
            decoded[i] = {names[i], decodeGarment(names[i])};
    };
    std::vector<std::future<void>> others;
    for (std::size_t worker = 1; worker < workers; ++worker)
        others.push_back(std::async(std::launch::async, decodeEvery, worker));
    decodeEvery(0);
    for (auto &other : others)
        other.get();
    return decoded;
}

void GarmentPictures::keep(Decoded decoded)
{
    for (auto &[name, image] : decoded)
        decoded_.insert(name, std::move(image));
}

void GarmentPictures::takeAhead()
{
    if (ahead_.valid())
        keep(ahead_.get());
}

void GarmentPictures::decode(std::span<const GarmentRow> items)
{
    takeAhead();
    if (const std::vector<QByteArray> names = missing(items); !names.empty())
        keep(decodeSpread(names));
}

void GarmentPictures::decodeAhead(std::span<const BoardDefinition> boards)
{
    if (ahead_.valid())
        return;
    std::vector<QByteArray> names;
    for (const BoardDefinition &board : boards)
        names = missing(board.items, std::move(names));
    if (!names.empty())
        ahead_ = std::async(std::launch::async, [names = std::move(names)] { return decodeSpread(names); });
}

QImage GarmentPictures::picture(const QByteArray &name)
{
    takeAhead();
    auto found = decoded_.constFind(name);
    if (found == decoded_.constEnd())
        found = decoded_.insert(name, decodeGarment(name));
    return *found;
}

BoardWindow::BoardWindow(const BoardDefinition &board, GarmentPictures &pictures)
    : ProgramWindow(windowDefinition(board.window)), board_(board), wardrobe_(board.items)
{
    pictures.decode(board.items);
    pictures_.reserve(board.items.size());
    for (const GarmentRow &item : board.items)
        pictures_.push_back(pictures.picture(item.picture));
    for (const EmptyPictureRow &empty : board.emptyPictures) {
        auto *control = new QWidget(this);
        control->setObjectName(empty.name);
        control->setGeometry(empty.rect);
        control->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    back_ = addCommandButtons(this, {&board.back, 1}).front();
    attachGarmentAccessibility(this);
    followAssistiveTools(this, [this](bool listening) {
        setFocusPolicy(listening ? Qt::TabFocus : Qt::NoFocus);
        if (!listening && hasFocus())
            back_->setFocus();
    });
}

void BoardWindow::paintContent(QPainter &painter, const QRegion &exposed)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int item = wardrobe_.count() - 1; item >= 0; --item) { // layer 1 up
        const QRect r = wardrobe_.rect(item);
        if (exposed.intersects(r))
            painter.drawImage(r, pictures_[item]);
    }
    if (const int item = focusedGarment(); item >= 0)
        drawFocusFrame(painter, wardrobe_.rect(item));
}

void BoardWindow::scheduleRepaint(const QRect &before, int item)
{
    update(QRegion(before) + wardrobe_.rect(item));
}

void BoardWindow::apply(int item, bool (Wardrobe::*event)(int))
{
    const QRect before = wardrobe_.rect(item);
    if ((wardrobe_.*event)(item)) {
        scheduleRepaint(before, item);
        garmentMoved(this, item);
        emit garmentChanged(item);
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

void BoardWindow::putOn(int item)
{
    // A normal item goes on with a click; a reversed one with a double click.
    garmentClick(item);
    if (wardrobe_.garment(item).binding == Binding::Reversed)
        garmentDblClick(item);
}

void BoardWindow::takeOff(int item)
{
    garmentClick(item);
    if (wardrobe_.garment(item).binding == Binding::Normal)
        garmentDblClick(item);
}

std::vector<int> BoardWindow::keyboardOrder() const
{
    std::vector<int> worn, wardrobe;
    std::vector<QRect> wornRects, wardrobeRects;
    for (int item = 0; item < wardrobe_.count(); ++item) {
        const bool on = wardrobe_.isWorn(item);
        (on ? worn : wardrobe).push_back(item);
        (on ? wornRects : wardrobeRects).push_back(wardrobe_.rect(item));
    }
    std::vector<int> order;
    for (int i : readingOrder(wornRects))
        order.push_back(worn[std::size_t(i)]);
    for (int i : readingOrder(wardrobeRects))
        order.push_back(wardrobe[std::size_t(i)]);
    return order;
}

bool BoardWindow::focusNextPrevChild(bool next)
{
    if (focusPolicy() == Qt::NoFocus) // no tool listens: Tab stays with the button
        return ProgramWindow::focusNextPrevChild(next);
    // The stops are the button, then the garments in keyboard order, round and round.
    const std::vector<int> order = keyboardOrder();
    const int stops = int(order.size()) + 1;
    int at = 0; // the button, or nothing yet
    if (hasFocus() && focused_ >= 0)
        at = int(std::find(order.begin(), order.end(), focused_) - order.begin()) + 1;
    else if (!back_->hasFocus())
        at = next ? 0 : 1; // from nowhere, Tab starts with the first garment, Shift+Tab the button
    const int to = (at + (next ? 1 : stops - 1)) % stops;
    if (to == 0) {
        back_->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    focusGarment(order[std::size_t(to - 1)]);
    return true;
}

void BoardWindow::focusGarment(int item)
{
    const int before = focusedGarment();
    focused_ = item;
    if (before >= 0)
        update(wardrobe_.rect(before));
    if (hasFocus()) {
        update(wardrobe_.rect(item));
        garmentFocused(this, item);
    } else {
        setFocus(Qt::TabFocusReason); // the board is the widget with the focus; the garment is within it
    }
}

void BoardWindow::focusInEvent(QFocusEvent *event)
{
    if (focused_ >= 0) { // also when the window comes back with a garment focused
        update(wardrobe_.rect(focused_));
        // The toolkit tells tools of the board's focus once this returns; the garment's is
        // told after it, so that a screen reader, which keeps only the latest, says the
        // garment and not the board.
        QMetaObject::invokeMethod(this, [this] {
            if (focusedGarment() >= 0)
                garmentFocused(this, focused_);
        }, Qt::QueuedConnection);
    }
    ProgramWindow::focusInEvent(event);
}

void BoardWindow::focusOutEvent(QFocusEvent *event)
{
    if (focused_ >= 0)
        update(wardrobe_.rect(focused_));
    // Leaving for the button forgets the garment; leaving the window keeps it for coming back.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        focused_ = -1;
    ProgramWindow::focusOutEvent(event);
}

void BoardWindow::keyPressEvent(QKeyEvent *event)
{
    const int item = focusedGarment();
    if (const std::optional<bool> next = arrowDirection(event); item >= 0 && next) {
        focusNextPrevChild(*next);
        return;
    }
    const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (item < 0 || !press) {
        ProgramWindow::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) {
        if (wardrobe_.isWorn(item))
            takeOff(item);
        else
            putOn(item);
    }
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

} // namespace dolls
