// The printable sheet windows: their controls, and PRINT on a printer that can be made to
// fail anywhere.

#include "fakeprinter.h"
#include "sheetsupport.h"

#include "app/language.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

using namespace dolls;
using namespace dolls::testing;

// Each test builds its own ProgramRegistry over the one FakePrinter member, so the printer's
// counters (calls, pages, abandoned) and its fail or hang state are what tie a press to what the
// printer saw.
class SheetsTest : public QObject
{
    Q_OBJECT

    FakePrinter printer;
    // Hands out the address of the member printer, so every registry made with this source within
    // one test talks to the same printer and adds to the same counts.
    PrinterSource fake = [this]() -> Printer * { return &printer; };

private slots:
    void initTestCase()
    {
        setUpApplication();
    }

    // Runs before every test function and every data row, so counts and a fail or hang set by one
    // test never reach the next.
    void init() { printer.reset(); }

    void controls_data()
    {
        QTest::addColumn<WindowId>("window");
        for (WindowId id : sheetWindows)
            QTest::newRow(windowName(id)) << id;
    }

    // Each sheet shows what its row says: its drawing, PRINT and the way back.
    void controls()
    {
        QFETCH(WindowId, window);
        const SheetDefinition &row = sheetDefinition(window);
        const QString &picture = row.picture.name;
        const QRect &pictureRect = row.picture.rect;
        const CommandButtonRow *printRow = &row.print;
        // Whichever of PRINT and the way back has the lower tab index should hold the focus when
        // the sheet opens; on equal indices the way back is taken.
        const CommandButtonRow *firstRow = row.print.tabIndex < row.back.tabIndex ? &row.print : &row.back;

        ProgramRegistry registry(fake);
        registry.show(window);
        auto *sheet = qobject_cast<SheetWindow *>(registry.window(window));
        QVERIFY(sheet);
        auto *drawing = sheet->findChild<QLabel *>(picture);
        QVERIFY(drawing);
        // Geometry is compared in logical pixels, straight against the row's rectangle.
        QCOMPARE(drawing->geometry(), pictureRect);
        // Stretched to fill its rectangle: a corner of the drawing shows in the control's corner.
        const QImage source(localPicture(sheetDefinition(window).picture.picture));
        QCOMPARE(source.size(), QSize(800, 600));
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        const QImage shown = drawing->grab().toImage();
        const QImage expected = source.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (QPoint p : {QPoint(pictureRect.width() / 2, pictureRect.height() / 2), QPoint(5, pictureRect.height() - 5)}) {
            // The grab is in device pixels, so a logical point is scaled by the ratio first; at
            // ratio 2 the centre (400, 300) of an 800 x 600 drawing is read at (800, 600).
            const QPoint device = p * shown.devicePixelRatio(); // the same point in the screen's pixels
            // A grey-level gap under 25 leaves room for smooth scaling and JPEG noise, not for a
            // wrong or shifted picture.
            QVERIFY(qAbs(qGray(shown.pixel(device)) - qGray(expected.pixel(device))) < 25);
        }
        auto *print = sheet->findChild<QPushButton *>(printRow->name);
        QCOMPARE(shownCaption(print), QString::fromUtf8(printRow->caption));
        QCOMPARE(print->geometry(), printRow->rect);
        QCOMPARE(print->font().pixelSize(), printRow->font.pixels);
        QCOMPARE(sheet->focusWidget()->objectName(), firstRow->name);
        QCOMPARE(sheet->backButton()->objectName(), row.back.name);
        QCOMPARE(sheet->backButton()->geometry(), row.back.rect);
        // The buttons lie above the drawing.
        const QList<QWidget *> children = sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // The order of direct children is the stacking order: a later sibling is painted over an
        // earlier one, so PRINT after the drawing lies on top of it.
        QVERIFY(children.indexOf(drawing) < children.indexOf(print));
    }

    void printSendsOnePagePerPress()
    {
        ProgramRegistry registry(fake);
        registry.show(WindowId::Frmdoll);
        auto *sheet = qobject_cast<SheetWindow *>(registry.window(WindowId::Frmdoll));
        // An empty list means the press raised no message.
        QVERIFY(pressPrint(sheet).isEmpty());
        QVERIFY(pressPrint(sheet).isEmpty());
        // Two presses give two printer calls and one page each.
        QCOMPARE(printer.calls.load(), 2);
        QCOMPARE(printer.pages.load(), 2);
        // The sheet's own drawing, whole, and its vector drawing to print it sharp.
        const SheetPictureRow &row = sheetDefinition(WindowId::Frmdoll).picture;
        QCOMPARE(printer.last.picture, localPicture(row.picture));
        QCOMPARE(QImageReader(printer.last.picture).size(), QSize(800, 600));
        QCOMPARE(printer.last.vector, localPicture(row.vector));
    }

    // Every failure, the printer's own or a missing printing module, ends in one message per
    // press, with the window's icon, and the window stays.
    void failuresAreReportedOncePerPress_data()
    {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<bool>("module");
        QTest::addColumn<int>("icon");
        QTest::newRow("Frmdoll, printer fails") << WindowId::Frmdoll << true << int(QMessageBox::Information);
        QTest::newRow("Frmbyscloth, no module") << WindowId::Frmbyscloth << false << int(QMessageBox::Information);
        QTest::newRow("Frmglscloth, printer fails") << WindowId::Frmglscloth << true << int(QMessageBox::NoIcon);
        QTest::newRow("Frmmore, no module") << WindowId::Frmmore << false << int(QMessageBox::NoIcon);
    }

    void failuresAreReportedOncePerPress()
    {
        QFETCH(WindowId, window);
        QFETCH(bool, module);
        QFETCH(int, icon);
        // Without the printing module the fake is never reached, so the failure set below only
        // matters when module is true, and calls stay 0.
        ProgramRegistry registry(module ? fake : PrinterSource(noPrinter));
        registry.show(window);
        auto *sheet = qobject_cast<SheetWindow *>(registry.window(window));
        // Set before the presses; the same message text is expected whether the printer fails or
        // the module is missing, while the icon follows the window alone.
        printer.fail("the printer is stopped");
        for (int press = 0; press < 2; ++press) {
            const QList<MessageSeen> seen = pressPrint(sheet);
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen.front().text, QStringLiteral("No printer present make sure printer is online and try again"));
            QCOMPARE(seen.front().title, QStringLiteral("Dressing up dolls"));
            QCOMPARE(int(seen.front().icon), icon);
            QVERIFY(sheet->isVisible());
        }
        QCOMPARE(printer.calls.load(), module ? 2 : 0);
        QCOMPARE(printer.pages.load(), 0);
    }

    // A printer that never answers: the windows go on painting, one message comes once the
    // wait is over, and nothing prints when the printer wakes up. A press while it still
    // hangs fails at once, without asking the printer again.
    void aHungPrinterNeverFreezesTheProgram()
    {
        using namespace std::chrono_literals;
        // The registry waits at most 500 ms for the printer, so the press below must take at least
        // that long and end well before 3 s.
        ProgramRegistry registry(fake, 500ms);
        // Releases the hung printer even when a check ends the test early, so its thread is not
        // left blocked.
        const auto releaseAtEnd = qScopeGuard([this] { printer.release(); });
        registry.show(WindowId::Frmdoll);
        auto *sheet = qobject_cast<SheetWindow *>(registry.window(WindowId::Frmdoll));
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        auto *drawing = sheet->findChild<QLabel *>("Imgdoll");
        printer.hang();

        // Counts paint events reaching the drawing during the wait; returning false lets each
        // paint go ahead.
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        drawing->installEventFilter(&counter);
        // Fires 150 ms in, inside the 500 ms wait, so a repaint only arrives if the event loop
        // keeps running while the press waits.
        QTimer::singleShot(150, sheet, [&] { drawing->update(); });

        QElapsedTimer clock;
        clock.start();
        const QList<MessageSeen> seen = pressPrint(sheet);
        QVERIFY(clock.elapsed() >= 500);
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.front().text, QStringLiteral("No printer present make sure printer is online and try again"));
        QVERIFY(counter.paints > 0);
        QVERIFY(sheet->isVisible());

        clock.restart();
        // The printer still hangs: the press must fail at once, under 400 ms, and the call count
        // stays 1, so the printer is not asked again.
        QCOMPARE(pressPrint(sheet).size(), 1); // still hung
        QVERIFY(clock.elapsed() < 400);
        QCOMPARE(printer.calls.load(), 1);

        printer.release();
        // Released, the hung job ends and its result is thrown away: abandoned becomes 1 and no
        // page is printed.
        QTRY_COMPARE(printer.abandoned.load(), 1);
        QCOMPARE(printer.pages.load(), 0);
        // The next press reaches the printer again and prints one page.
        QVERIFY(pressPrint(sheet).isEmpty()); // and the printer is usable again
        QCOMPARE(printer.pages.load(), 1);
    }

    // While a press waits for the printer, PRINT ignores presses by any road; once it has
    // ended, the same road prints.
    void printIgnoresPressesWhilePending_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("keyboard") << "keyboard";
        QTest::newRow("accessibility action") << "accessibility";
        QTest::newRow("queued click") << "queued click";
        QTest::newRow("queued mouse events") << "queued mouse";
    }

    void printIgnoresPressesWhilePending()
    {
        QFETCH(QString, road);
        ProgramRegistry registry(fake);
        const auto releaseAtEnd = qScopeGuard([this] { printer.release(); });
        registry.show(WindowId::Frmbyscloth);
        auto *sheet = qobject_cast<SheetWindow *>(registry.window(WindowId::Frmbyscloth));
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        auto *print = sheet->findChild<QPushButton *>("Cmdprint");
        const auto press = [&] {
            if (road == "mouse") {
                QTest::mouseClick(print, Qt::LeftButton);
            } else if (road == "keyboard") {
                print->setFocus();
                QTest::keyClick(print, Qt::Key_Space);
            } else if (road == "accessibility") {
                QAccessibleInterface *button = QAccessible::queryAccessibleInterface(print);
                QVERIFY(button && button->actionInterface());
                button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            } else if (road == "queued click") {
                QMetaObject::invokeMethod(print, &QAbstractButton::click, Qt::QueuedConnection);
            } else {
                const QPointF at = print->rect().center();
                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                    QCoreApplication::postEvent(print, new QMouseEvent(type, at, print->mapToGlobal(at), Qt::LeftButton,
                                                                       type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {}));
            }
        };

        printer.hang();
        // This first click starts a job that hangs, so the sheet stays pending while the two
        // presses below arrive.
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(printPending(sheet));
        press();
        press();
        // Waiting also lets queued clicks and posted events be delivered before the calls are
        // counted, so a late press would show as a second call.
        QTest::qWait(300); // an accessible press clicks after a short animation
        QCOMPARE(printer.calls.load(), 1);
        printer.release();
        // Once the printer answers, the pending state ends with no message and the first job's
        // single page.
        QTRY_VERIFY(!printPending(sheet));
        QVERIFY(answerMessages().isEmpty());
        QCOMPARE(printer.pages.load(), 1);

        // After the job has ended the same road starts a second job, which prints a second page
        // and makes a second printer call.
        press();
        QTRY_COMPARE(printer.pages.load(), 2);
        QTRY_VERIFY(!printPending(sheet));
        QCOMPARE(printer.calls.load(), 2);
    }

    // A program that quits while its printer still hangs ends without tearing anything down
    // under the printer's thread; one whose printer answers in time waits for it.
    void aPageAtExitDoesNotOutliveTheProgram_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("stuck") << "stuck" << QStringList{};
        QTest::newRow("slow") << "slow" << QStringList{"probe: printer returned", "probe: torn down"};
    }

    // The probe runs as its own process with "stuck" or "slow" as its argument; it must end
    // normally with code 0 within 30 s.
    void aPageAtExitDoesNotOutliveTheProgram()
    {
        QFETCH(QString, printer);
        QFETCH(QStringList, marks);
        QProcess probe;
        probe.start(QStringLiteral(PRINT_EXIT_PROBE), {printer});
        QVERIFY(probe.waitForFinished(30000));
        const QString output = QString::fromLocal8Bit(probe.readAllStandardError());
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2(probe.exitCode() == 0, qPrintable(output));
        QStringList seen;
        // Only stderr lines starting with "probe: " count, compared in order: a stuck printer
        // leaves none, a slow one reports its return and then the teardown.
        for (const QString &line : output.split('\n'))
            if (line.startsWith("probe: "))
                seen << line;
        QCOMPARE(seen, marks);
    }
};

QTEST_MAIN(SheetsTest)
#include "tst_sheets.moc"
