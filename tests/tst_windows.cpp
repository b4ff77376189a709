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

struct Expected {
    WindowId id;
    const char *caption;
    QColor background; // invalid: the platform's button face
    QSize clientSize;
    bool maximised;
    bool minMax;
    bool icon;
};

const Expected expectedWindows[] = {
    {WindowId::Frmstart, "Dressing up dolls", {}, {792, 600}, true, false, true},
    {WindowId::Frmbboy, "BROWN BOY", {}, {794, 575}, true, false, true},
    {WindowId::Frmpinkboy, "PINK BOY", platformSystemColour(11), {792, 573}, true, false, true},
    {WindowId::Frmbgirl, "BROWN GIRL", QColor(0, 255, 0), {800, 600}, true, false, true},
    {WindowId::Frmpgirl, "PINK GIRL", QColor(255, 192, 128), {792, 573}, true, false, true},
    {WindowId::Frmdoll, "print all the dolls", QColor(192, 192, 255), {771, 533}, true, false, false},
    {WindowId::Frmbyscloth, "boys clothes to print", QColor(0, 0, 255), {774, 575}, true, false, false},
    {WindowId::Frmglscloth, "girls clothes to print", QColor(255, 255, 0), {792, 573}, true, true, false},
    {WindowId::Frmmore, "more clothes to print", QColor(255, 0, 255), {792, 573}, true, true, false},
    {WindowId::Frmhelpdoll, "What to do with your dolls", QColor(255, 255, 255), {792, 428}, false, true, true},
};

} // namespace

class WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void windowLevelProperties_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(expectedWindows)); ++i)
            QTest::newRow(windowDefinition(expectedWindows[i].id).name) << i;
    }

    void windowLevelProperties()
    {
        QFETCH(int, row);
        const Expected &e = expectedWindows[row];
        const std::unique_ptr<ProgramWindow> window = buildWindow(e.id);

        QCOMPARE(window->objectName(), QString::fromLatin1(windowDefinition(e.id).name));
        QCOMPARE(window->windowTitle(), QString::fromLatin1(e.caption));
        QCOMPARE(window->restoredGeometry().size(), e.clientSize);
        const Qt::WindowFlags flags = window->windowFlags();
        QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), e.minMax);
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), e.minMax);
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(!window->windowIcon().isNull(), e.icon);
        {
            ProgramRegistry registry;
            registry.show(e.id);
            QCOMPARE(registry.window(e.id)->isMaximized(), e.maximised);
        }
        if (e.icon && window->devicePixelRatioF() > 1.0) // the icon's 2x picture as well
            QVERIFY(window->windowIcon().availableSizes().contains(QSize(64, 64)));

        // The background colour fills whatever the picture leaves: grow the window past
        // 800 x 600 and look at the bottom-right corner.
        window->resize(900, 700);
        const QImage image = grabRgb32(window.get());
        const QColor background = e.background.isValid() ? e.background : QApplication::palette().color(QPalette::Button);
        const qreal ratio = image.devicePixelRatio(); // the picture's pixels are the screen's
        QCOMPARE(image.pixelColor(QPoint(890, 690) * ratio), background);
        if (windowDefinition(e.id).picture) {
            const QImage picture = densePicture(QString::fromLatin1(windowDefinition(e.id).picture), ratio);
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

    // Every way back to the menu: its place, look and keyboard behaviour.
    void commandButtons_data()
    {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        const QColor green(0, 255, 0);
        QTest::newRow("Frmbboy") << WindowId::Frmbboy << "Cmdback" << QRect(222, 504, 115, 49) << "BACK TO MENU" << green << "NewZurica" << 16 << true;
        QTest::newRow("Frmpinkboy") << WindowId::Frmpinkboy << "Cmdback" << QRect(6, 498, 115, 49) << "BACK TO MENU" << green << "NewZurica" << 16 << true;
        QTest::newRow("Frmbgirl") << WindowId::Frmbgirl << "Cmdback" << QRect(0, 534, 97, 67) << "BACK TO MENU" << green << "Olive MN" << 16 << false;
        QTest::newRow("Frmpgirl") << WindowId::Frmpgirl << "Cmdback" << QRect(0, 516, 97, 67) << "BACK TO MENU" << green << "Olive MN" << 16 << false;
        QTest::newRow("Frmdoll") << WindowId::Frmdoll << "Cmdback" << QRect(102, 0, 115, 37) << "BACK TO MENU" << green << "NewZurica" << 16 << true;
        QTest::newRow("Frmbyscloth") << WindowId::Frmbyscloth << "Cmdback" << QRect(24, 510, 115, 37) << "BACK TO MENU" << green << "NewZurica" << 16 << true;
        QTest::newRow("Frmglscloth") << WindowId::Frmglscloth << "Cmdback" << QRect(6, 534, 115, 37) << "BACK TO MENU" << green << "NewZurica" << 16 << true;
        QTest::newRow("Frmmore") << WindowId::Frmmore << "Cmdback" << QRect(6, 522, 115, 37) << "BACK TO MENU" << green << "NewZurica" << 16 << true;
        QTest::newRow("Frmhelpdoll") << WindowId::Frmhelpdoll << "Command1" << QRect(366, 348, 109, 73) << "back to menu" << QColor(255, 0, 0) << "NewZurica" << 16 << true;
    }

    void commandButtons()
    {
        QFETCH(WindowId, window);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QFETCH(QColor, colour);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);

        const std::unique_ptr<ProgramWindow> w = buildWindow(window);
        auto *b = w->findChild<QPushButton *>(name);
        QVERIFY(b);
        QCOMPARE(b->geometry(), rect);
        QCOMPARE(dolls::caption(b), caption);
        QCOMPARE(b->font().family(), family);
        QCOMPARE(b->font().pixelSize(), pixelSize);
        // The caption fits inside the button's frame, wrapped or narrowed where it must.
        QVERIFY(captionFits(b));
        QCOMPARE(b->font().bold(), bold);
        QVERIFY(b->autoDefault());
        // The way back has the focus where it comes first in the tab order.
        if (window != WindowId::Frmbyscloth && window != WindowId::Frmglscloth)
            QCOMPARE(w->focusWidget(), b);

        // Its colour shows on screen, and Enter and Space both press it.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(grabRgb32(b).pixelColor(rect.width() / 2, rect.height() - 6), colour);
        QSignalSpy clicked(b, &QPushButton::clicked);
        QTest::keyClick(b, Qt::Key_Return);
        QTest::keyClick(b, Qt::Key_Space);
        QCOMPARE(clicked.count(), 2);
    }

    void fontsResolveToInstalledFaces()
    {
        const QFontInfo zurica(newZuricaBold(14.25).toFont());
        QVERIFY2(zurica.family().startsWith("Nimbus Sans"), qPrintable(zurica.family()));
        QVERIFY(zurica.bold());
        QCOMPARE(zurica.pixelSize(), 19);
        const QFontInfo olive(oliveMNRegular(12).toFont());
        QVERIFY2(olive.family().startsWith("Comic Neue"), qPrintable(olive.family()));
        QVERIFY(!olive.bold());
    }

    void menuPictureButtons()
    {
        StartMenu menu;
        const auto rows = menuButtons();
        QCOMPARE(menu.findChildren<PictureButton *>().size(), qsizetype(rows.size()));
        for (const MenuButtonSpec &row : rows) {
            auto *b = menu.findChild<PictureButton *>(QString::fromLatin1(row.name));
            QVERIFY2(b, row.name);
            QCOMPARE(b->geometry(), row.rect.toPixels());
            // made at the button's size, so that painting it scales nothing
            QCOMPARE(b->picture().deviceIndependentSize().toSize(), row.rect.toPixels().size());
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
            QCOMPARE(b->cursor().shape(), Qt::ArrowCursor);
            QVERIFY(!b->isCheckable());
            for (const MenuButtonSpec &other : rows) {
                if (&other != &row)
                    QVERIFY(!row.rect.toPixels().intersects(other.rect.toPixels()));
            }
        }
        QCOMPARE(menu.focusWidget(), nullptr);

        // Each picture is stretched to fill its rectangle exactly: compare the drawn
        // button with its picture scaled to the rectangle.
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QImage shown = grabRgb32(&menu);
        for (const MenuButtonSpec &row : rows) {
            const QRect r = row.rect.toPixels();
            const qreal ratio = shown.devicePixelRatio(); // drawn from the screen's own pixels
            const QImage expected = densePicture(QString::fromLatin1(row.picture), ratio)
                                        .scaled(r.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                        .convertToFormat(QImage::Format_RGB32);
            for (QPoint p : {QPoint(1, 1), QPoint(r.width() - 2, r.height() - 2), QPoint(r.width() / 2, r.height() / 2)}) {
                const QColor a = shown.pixelColor((r.topLeft() + p) * ratio);
                const QColor b = expected.pixelColor(p * ratio);
                QVERIFY2(colourDistance(a, b) < 40, row.name);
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
        QCOMPARE(help->loadCount(), 1);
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

        // Back and in again: the same texts, no second load.
        clickButton(help, "Command1");
        clickButton(registry.window(WindowId::Frmstart), "Image1");
        QCOMPARE(registry.window(WindowId::Frmhelpdoll), help);
        QCOMPARE(help->loadCount(), 1);
        QCOMPARE(first->text(), firstText);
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
        QCOMPARE(help.findChild<QLabel *>("Lblhelpdoll")->geometry(), QRect(0, 6, 763, 241));
        QCOMPARE(help.findChild<QLabel *>("Lblhelpdoll2")->geometry(), QRect(0, 252, 775, 91));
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
