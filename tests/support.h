#pragma once

// Shared helpers of the widget tests.

#include "app/application.h"
#include "app/programwindow.h"
#include "app/windowregistry.h"
#include "program.h"

#include <QAbstractButton>
#include <QEvent>
#include <QStringList>
#include <QTest>

namespace dolls::testing {

// The show and hide events that top-level program windows receive, as "show Frmbboy".
class ShowHideRecorder : public QObject
{
public:
    ShowHideRecorder() { qApp->installEventFilter(this); }
    ~ShowHideRecorder() override { qApp->removeEventFilter(this); }

    QStringList events;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && !event->spontaneous()) {
            if (auto *window = qobject_cast<ProgramWindow *>(object))
                events << QStringLiteral("%1 %2").arg(event->type() == QEvent::Show ? "show" : "hide",
                                                      window->objectName());
        }
        return false;
    }
};

// A printer source for tests that never print: there is no printer.
inline Printer &noPrinter()
{
    throw PrintError("no printer in this test");
}

// The program's windows as main() puts them together, the sheets printing through `source`.
class ProgramRegistry : public WindowRegistry
{
public:
    explicit ProgramRegistry(PrinterSource source = noPrinter, std::chrono::milliseconds limit = printWaitLimit)
        : WindowRegistry([this](WindowId id) { return buildProgramWindow(id, *printing_); }),
          printing_(std::make_unique<PrintService>(std::move(source), limit))
    {
    }

private:
    std::unique_ptr<PrintService> printing_;
};

inline QAbstractButton *button(QWidget *window, const char *name)
{
    return window ? window->findChild<QAbstractButton *>(QString::fromLatin1(name)) : nullptr;
}

// A real click as the window system delivers it: to whatever lies under the point.
inline void clickAt(QWidget *window, QPoint pos)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pos);
}

inline void doubleClickAt(QWidget *window, QPoint pos)
{
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, pos);
}

inline void clickButton(QWidget *window, const char *name)
{
    QAbstractButton *b = button(window, name);
    QVERIFY2(b, name);
    clickAt(window, b->geometry().center());
}

inline QList<WindowId> visibleWindows(const WindowRegistry &registry)
{
    QList<WindowId> visible;
    for (WindowId id : allWindows) {
        if (registry.isBuilt(id) && registry.window(id)->isVisible())
            visible << id;
    }
    return visible;
}

} // namespace dolls::testing
