#pragma once

// What assistive tools (screen readers, switch access) read for the program's own
// controls. Each accessible object is made by a factory when it is first asked for.

#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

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

// Whether an assistive tool (a screen reader, a switch-access keyboard) listens on the
// accessibility bus. Then, and only then, the menu's pictures and a board's garments can
// be reached and pressed with the keyboard; for everyone else they take no focus.
bool assistiveToolListening();

// Calls `changed` now, and again whenever a tool starts or stops listening, for as long as
// `owner` lives.
void followAssistiveTools(QObject *owner, std::function<void(bool listening)> changed);

// The indexes of `rects` in the order a child reads them: by rows from the top, each row
// from the left. A rectangle whose top lies above the middle of a row's first rectangle
// belongs to that row.
std::vector<int> readingOrder(const std::vector<QRect> &rects);

} // namespace dolls
