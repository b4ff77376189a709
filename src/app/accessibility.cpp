#include "accessibility.h"

#include "controls.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMetaObject>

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

} // namespace dolls
