// What each window looks like and offers: window-level properties, the start menu's
// picture buttons, the command buttons and the help window.

#include "app/controls.h"
#include "app/helpwindow.h"
#include "app/startmenu.h"
#include "support.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using namespace dolls;
using namespace dolls::testing;

namespace {

// Every command button of every window, as the data gives it.
struct ButtonRow {
    WindowId window;
    const CommandButtonRow *button;
    bool first; // first in its window's tab order
};

QList<ButtonRow> commandButtonRows()
{
    QList<ButtonRow> rows;
    auto add = [&](WindowId window, std::span<const CommandButtonRow> buttons) {
        const auto first = std::min_element(buttons.begin(), buttons.end(),
                                            [](const auto &a, const auto &b) { return a.tabIndex < b.tabIndex; });
        for (const CommandButtonRow &button : buttons)
            rows.append({window, &button, &button == &*first});
    };
    for (WindowId id : boardWindows)
        add(id, {&boardDefinition(id).back, 1});
    for (WindowId id : sheetWindows) {
        const SheetDefinition &sheet = sheetDefinition(id);
        const bool printFirst = sheet.print.tabIndex < sheet.back.tabIndex;
        rows.append({id, &sheet.print, printFirst});
        rows.append({id, &sheet.back, !printFirst});
    }
    add(WindowId::Frmhelpdoll, helpDefinition().buttons);
    return rows;
}

} // namespace

class WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    // Each window is what its row says: name, title, size, title-bar buttons, icon, state
    // when first shown, background colour and picture.
    void windowLevelProperties_data()
    {
        QTest::addColumn<WindowId>("id");
        for (WindowId id : allWindows)
            QTest::newRow(windowName(id)) << id;
    }

    void windowLevelProperties()
    {
        QFETCH(WindowId, id);
        const WindowDefinition &e = windowDefinition(id);
        const std::unique_ptr<ProgramWindow> window = buildWindow(id);

        QCOMPARE(window->objectName(), QLatin1String(windowName(id)));
        QCOMPARE(window->windowTitle(), QString::fromUtf8(e.caption));
        QCOMPARE(window->restoredGeometry().size(), e.client.size());
        // Designed for an 800 x 600 screen.
        QVERIFY(QRect(0, -60, 800, 660).contains(e.client));
        const Qt::WindowFlags flags = window->windowFlags();
        QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), e.minMaxBoxes);
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), e.minMaxBoxes);
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(!window->windowIcon().isNull(), e.sharedIcon);
        {
            ProgramRegistry registry;
            registry.show(id);
            QCOMPARE(registry.window(id)->isMaximized(), e.maximised);
        }
        if (e.sharedIcon && window->devicePixelRatioF() > 1.0) // the icon's 2x picture as well
            QVERIFY(window->windowIcon().availableSizes().contains(QSize(64, 64)));

        // The background colour fills whatever the picture leaves: grow the window past
        // 800 x 600 and look at the bottom-right corner.
        window->resize(900, 700);
        const QImage image = grabRgb32(window.get());
        const QColor background = e.background.isValid() ? e.background : QApplication::palette().color(QPalette::Button);
        QCOMPARE(e.backgroundColour(), background);
        const qreal ratio = image.devicePixelRatio(); // the picture's pixels are the screen's
        QCOMPARE(image.pixelColor(QPoint(890, 690) * ratio), background);
        if (!e.picture.isEmpty()) {
            const QImage picture = densePicture(e.picture, ratio);
            QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(800, 600));
            for (QPoint p : {QPoint(2, 2), QPoint(799, 599), QPoint(400, 20)})
                QCOMPARE(image.pixelColor(p * ratio), picture.pixelColor(p * ratio));
            // Hidden and shown again (a window may give its picture back meanwhile): the same.
            window->show();
            window->hideAndRelease();
            window->show();
            const QImage again = grabRgb32(window.get());
            for (QPoint p : {QPoint(2, 2), QPoint(799, 599), QPoint(400, 20)})
                QCOMPARE(again.pixelColor(p * ratio), picture.pixelColor(p * ratio));
        }
    }

    // Every command button: its place, look and keyboard behaviour, as its row gives them.
    void commandButtons_data()
    {
        QTest::addColumn<int>("row");
        const QList<ButtonRow> rows = commandButtonRows();
        for (int i = 0; i < rows.size(); ++i)
            QTest::addRow("%s.%s", windowName(rows[i].window), qPrintable(rows[i].button->name)) << i;
    }

    void commandButtons()
    {
        QFETCH(int, row);
        const ButtonRow r = commandButtonRows().at(row);
        const WindowId window = r.window;
        const CommandButtonRow &defined = *r.button;
        const QRect rect = defined.rect;
        const std::unique_ptr<ProgramWindow> w = buildWindow(window);
        auto *b = w->findChild<QPushButton *>(defined.name);
        QVERIFY(b);
        QCOMPARE(b->geometry(), rect);
        QCOMPARE(b->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), QString::fromUtf8(defined.caption));
        QCOMPARE(b->font().family(), defined.font.family);
        QCOMPARE(b->font().pixelSize(), defined.font.pixels);
        // The caption fits inside the button's frame, wrapped or narrowed where it must.
        QVERIFY(captionFits(b));
        QCOMPARE(b->font().bold(), defined.font.bold);
        QVERIFY(b->autoDefault());
        // The first in the tab order has the focus when the window opens.
        if (r.first)
            QCOMPARE(w->focusWidget(), b);

        // Its colour shows on screen, and Enter and Space both press it.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(grabRgb32(b).pixelColor(rect.width() / 2, rect.height() - 6), defined.background);
        // (What a press does, printing among it, is the other tests' matter: here only
        // that the keys press it.)
        QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
        QSignalSpy clicked(b, &QPushButton::clicked);
        QTest::keyClick(b, Qt::Key_Return);
        QTest::keyClick(b, Qt::Key_Space);
        QCOMPARE(clicked.count(), 2);
    }

    void fontsResolveToInstalledFaces()
    {
        const QFontInfo zurica(FontStyle{QStringLiteral("NewZurica"), 19, true}.toFont());
        QVERIFY2(zurica.family().startsWith("Nimbus Sans"), qPrintable(zurica.family()));
        QVERIFY(zurica.bold());
        QCOMPARE(zurica.pixelSize(), 19);
        const QFontInfo olive(FontStyle{QStringLiteral("Olive MN"), 16, false}.toFont());
        QVERIFY2(olive.family().startsWith("Comic Neue"), qPrintable(olive.family()));
        QVERIFY(!olive.bold());
    }

    void menuPictureButtons()
    {
        StartMenu menu;
        const auto rows = menuButtons();
        QCOMPARE(menu.findChildren<PictureButton *>().size(), qsizetype(rows.size()));
        for (const MenuButtonRow &row : rows) {
            auto *b = menu.findChild<PictureButton *>(row.name);
            QVERIFY2(b, qPrintable(row.name));
            QCOMPARE(b->geometry(), row.rect);
            // made at the button's size, so that painting it scales nothing
            QCOMPARE(b->picture().deviceIndependentSize().toSize(), row.rect.size());
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
            QCOMPARE(b->cursor().shape(), Qt::ArrowCursor);
            QVERIFY(!b->isCheckable());
            for (const MenuButtonRow &other : rows) {
                if (&other != &row)
                    QVERIFY(!row.rect.intersects(other.rect));
            }
        }
        QCOMPARE(menu.focusWidget(), nullptr);

        // Each picture is stretched to fill its rectangle exactly: compare the drawn
        // button with its picture scaled to the rectangle.
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QImage shown = grabRgb32(&menu);
        for (const MenuButtonRow &row : rows) {
            const QRect r = row.rect;
            const qreal ratio = shown.devicePixelRatio(); // drawn from the screen's own pixels
            const QImage expected = densePicture(row.picture, ratio)
                                        .scaled(r.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                        .convertToFormat(QImage::Format_RGB32);
            for (QPoint p : {QPoint(1, 1), QPoint(r.width() - 2, r.height() - 2), QPoint(r.width() / 2, r.height() / 2)}) {
                const QColor a = shown.pixelColor((r.topLeft() + p) * ratio);
                const QColor b = expected.pixelColor(p * ratio);
                QVERIFY2(colourDistance(a, b) < 40, qPrintable(row.name));
            }
        }
    }

    void menuButtonIgnoresTheSecondPressOfADoubleClick()
    {
        StartMenu menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        auto *help = menu.findChild<PictureButton *>("Image1");
        QSignalSpy clicked(help, &QAbstractButton::clicked);
        doubleClickAt(&menu, help->geometry().center());
        QCOMPARE(clicked.count(), 1);
    }

    void helpTextsAreExactAndLoadedOnce()
    {
        ProgramRegistry registry;
        registry.show(WindowId::Frmstart);
        clickButton(registry.window(WindowId::Frmstart), "Image1");
        auto *help = qobject_cast<HelpWindow *>(registry.window(WindowId::Frmhelpdoll));
        QVERIFY(help);
        auto *first = help->findChild<QLabel *>("Lblhelpdoll");
        auto *second = help->findChild<QLabel *>("Lblhelpdoll2");
        // Sentence by sentence, with every blank as designed: six after "click!", none after
        // some full stops, two before "Have fun!", one at the very end of the first text.
        const QString firstText = QStringLiteral("To dress the dolls, click on their clothes ,to undress them , double click!"
                                                 "      You can print out your dolls on paper or thin card ,to play with away from the computer."
                                                 " Make sure your printer is connected and turned on!"
                                                 " Press the print button."
                                                 " Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands."
                                                 "You can also print them and cover them in clear stick-on plastic."
                                                 "Then print the clothes onto that no-glue sticker paper and dress your dolls that way."
                                                 "You dont need to cut out the tabs around the edge of the clothes if you do it that way! ");
        const QString secondText = QStringLiteral("There are a lot of clothes to cut out."
                                                  "The tabs are to wrap around the dolls shoulders ,waists and ankles."
                                                  " You do not need to put the clothes on card, just cut them out."
                                                  "  Have fun!");
        QCOMPARE(first->text(), firstText);
        QCOMPARE(second->text(), secondText);
        QCOMPARE(first->textFormat(), Qt::PlainText);

        // Back and in again: the same window, its texts not loaded a second time (a text
        // changed meanwhile stays as it is).
        first->setText(QStringLiteral("changed"));
        clickButton(help, "Command1");
        clickButton(registry.window(WindowId::Frmstart), "Image1");
        QCOMPARE(registry.window(WindowId::Frmhelpdoll), help);
        QCOMPARE(first->text(), QStringLiteral("changed"));
        QCOMPARE(second->text(), secondText);
    }

    void helpTextsFitTheirLabels()
    {
        HelpWindow help;
        help.formLoad();
        for (const char *name : {"Lblhelpdoll", "Lblhelpdoll2"}) {
            const QString overflow = textOverflow(help.findChild<QLabel *>(name));
            QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
        }
        // The labels keep their designed size with their texts in them.
        for (const LabelRow &row : helpDefinition().labels)
            QCOMPARE(help.findChild<QLabel *>(row.name)->geometry(), row.rect);
    }

    void helpWindowGoesBackWithTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void helpWindowGoesBackWithTheKeyboard()
    {
        QFETCH(int, key);
        ProgramRegistry registry;
        registry.show(WindowId::Frmstart);
        clickButton(registry.window(WindowId::Frmstart), "Image1");
        ProgramWindow *help = registry.window(WindowId::Frmhelpdoll);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), help->findChild<QPushButton *>("Command1"));
        QTest::keyClick(help->windowHandle(), Qt::Key(key));
        QCOMPARE(visibleWindows(registry), QList<WindowId>{WindowId::Frmstart});
    }
};

QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
