#pragma once

// What assistive tools (screen readers, switch access) read for the program's own
// controls. Each accessible object is made by a factory when it is first asked for.

#include <QAccessibleWidget>
#include <QString>

namespace dolls {

class PictureButton;

// A picture button: a button with the name its window gives it, whose one action is a click.
class PictureButtonAccessible : public QAccessibleWidget
{
public:
    explicit PictureButtonAccessible(QWidget *button);

    QStringList actionNames() const override;
    void doAction(const QString &action) override;
};

// A picture that only shows something: read as an image with a short description.
class PictureAccessible : public QAccessibleWidget
{
public:
    PictureAccessible(QWidget *picture, const QString &name);

    QString text(QAccessible::Text t) const override;

private:
    QString name_;
};

// Makes a picture button's accessible object (see installAccessibleFactories()).
QAccessibleInterface *pictureButtonAccessibleFactory(const QString &key, QObject *object);

// While a control is being built and a tool listens, the toolkit already makes a generic
// accessible object for it as its texts are set, before the control's own class is there to
// be asked. Called once
// the control is built, this drops such an object, so that the next request makes the
// control's own; `own` tells the two apart.
void dropEarlyAccessible(QObject *control, bool (*own)(const QAccessibleInterface *));

// Readies a picture button, once built, to be read by its own accessible object.
void installPictureButtonAccessibility(PictureButton *button);

} // namespace dolls
