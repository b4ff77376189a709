#pragma once

// Shared helpers of the widget tests.

#include "app/application.h"
#include "app/programwindow.h"
#include "app/windowregistry.h"
#include "program.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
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
inline Printer *noPrinter()
{
    return nullptr;
}

// A window of the program on its own, its sheets (if any) with no printer.
inline std::unique_ptr<ProgramWindow> buildWindow(WindowId id)
{
    static PrintService noPrinting(noPrinter);
    static GarmentPictures pictures;
    return buildProgramWindow(id, noPrinting, pictures);
}

// The program's windows as main() puts them together, by default with no printer.
class ProgramRegistry : public ProgramWindows
{
public:
    explicit ProgramRegistry(PrinterSource source = noPrinter, std::chrono::milliseconds limit = printWaitLimit)
        : ProgramWindows(std::move(source), limit)
    {
    }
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

// A click on the window's way back to the menu.
inline void clickBack(ProgramWindow *window)
{
    QAbstractButton *b = window->backButton();
    QVERIFY2(b, qPrintable(window->objectName()));
    clickAt(window, b->mapTo(window, b->rect().center()));
}

// A command button's caption as its row gives it: the text shown, unwrapped.
inline QString shownCaption(const QAbstractButton *button)
{
    return button->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Whether a command button's caption, as shown (wrapped or narrowed), lies inside its frame.
inline bool captionFits(const QPushButton *b)
{
    const QRect area = b->rect().adjusted(3, 3, -3, -3);
    return area.contains(QFontMetrics(b->font()).boundingRect(area, Qt::AlignCenter, b->text()));
}

// Whether a label's text, wrapped at words, lies inside the label; empty if so, else
// how much room it needs.
inline QString textOverflow(const QLabel *label)
{
    const QRect box = label->contentsRect();
    const QRect needed = QFontMetrics(label->font()).boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, label->text());
    if (box.contains(needed))
        return {};
    return QStringLiteral("%1 needs %2 x %3 in %4 x %5")
        .arg(label->objectName()).arg(needed.width()).arg(needed.height()).arg(box.width()).arg(box.height());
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

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace dolls::testing {

// How far apart two colours are: the sum of the differences of their red, green and blue.
inline int colourDistance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

inline int colourDistance(const QColor &a, const QColor &b)
{
    return colourDistance(a.rgb(), b.rgb());
}

// The widget painted afresh from its current state, as 32-bit RGB.
inline QImage grabRgb32(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace dolls::testing
