#include "accessibility.h"

#include "controls.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <numeric>

namespace dolls {

PictureButtonAccessible::PictureButtonAccessible(QWidget *button) : QAccessibleWidget(button, QAccessible::Button) {}

QStringList PictureButtonAccessible::actionNames() const
{
    return {pressAction()};
}

void PictureButtonAccessible::doAction(const QString &action)
{
    auto *button = static_cast<QAbstractButton *>(widget());
    if (action != pressAction() || !button->isEnabled())
        return;
    // The click comes once the tool's request has been answered, as the toolkit's own
    // buttons do it: the button may hide its window or end the program.
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

PictureAccessible::PictureAccessible(QWidget *picture, const QString &name)
    : QAccessibleWidget(picture, QAccessible::Graphic), name_(name)
{
}

QString PictureAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? name_ : QAccessibleWidget::text(t);
}

void dropEarlyAccessible(QObject *control, bool (*own)(const QAccessibleInterface *))
{
    // Only while a tool listens does the toolkit describe controls as they are built; else
    // there is nothing to drop, and asking would make an object nobody reads.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *early = QAccessible::queryAccessibleInterface(control);
    if (early && !own(early))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
}

QAccessibleInterface *pictureButtonAccessibleFactory(const QString &key, QObject *object)
{
    if (key == QLatin1String(PictureButton::staticMetaObject.className()))
        return new PictureButtonAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

void installPictureButtonAccessibility(PictureButton *button)
{
    dropEarlyAccessible(button, [](const QAccessibleInterface *iface) {
        return dynamic_cast<const PictureButtonAccessible *>(iface) != nullptr;
    });
}

namespace {

// Tells the windows when a tool starts or stops listening: a screen reader may start
// after the program.
class AssistiveTools : public QAccessible::ActivationObserver
{
public:
    static AssistiveTools &instance()
    {
        static AssistiveTools tools;
        return tools;
    }

    bool listening() const { return listening_; }

    void follow(QObject *owner, std::function<void(bool)> changed)
    {
        followers_.push_back({owner, std::move(changed)});
        followers_.back().changed(listening_);
    }

    void accessibilityActiveChanged(bool active) override
    {
        if (active == listening_)
            return;
        listening_ = active;
        std::erase_if(followers_, [](const Follower &f) { return f.owner.isNull(); });
        const auto now = followers_; // a follower may add another
        for (const Follower &follower : now) {
            if (follower.owner)
                follower.changed(active);
        }
    }

private:
    AssistiveTools() : listening_(QAccessible::isActive()) { QAccessible::installActivationObserver(this); }

    struct Follower {
        QPointer<QObject> owner;
        std::function<void(bool)> changed;
    };
    bool listening_;
    std::vector<Follower> followers_;
};

} // namespace

bool assistiveToolListening()
{
    return AssistiveTools::instance().listening();
}

void followAssistiveTools(QObject *owner, std::function<void(bool listening)> changed)
{
    AssistiveTools::instance().follow(owner, std::move(changed));
}

std::vector<int> readingOrder(const std::vector<QRect> &rects)
{
    std::vector<int> byTop(rects.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    std::stable_sort(byTop.begin(), byTop.end(), [&](int a, int b) { return rects[a].top() < rects[b].top(); });
    std::vector<int> order;
    order.reserve(rects.size());
    for (auto row = byTop.begin(); row != byTop.end();) {
        const int middle = rects[*row].center().y();
        auto end = std::find_if(row, byTop.end(), [&](int i) { return rects[i].top() > middle; });
        std::vector<int> cells(row, end);
        std::stable_sort(cells.begin(), cells.end(), [&](int a, int b) { return rects[a].left() < rects[b].left(); });
        order.insert(order.end(), cells.begin(), cells.end());
        row = end;
    }
    return order;
}

} // namespace dolls
