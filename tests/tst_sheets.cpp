// The printable sheet windows: their controls, and PRINT on a printer that can be made to
// fail anywhere.

#include "fakeprinter.h"
#include "sheetsupport.h"

#include <QMessageBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTimer>

using namespace dolls;
using namespace dolls::testing;


class SheetsTest : public QObject
{
    Q_OBJECT

    FakePrinter printer;
    PrinterSource fake = [this]() -> Printer & { return printer; };

private slots:
    void initTestCase()
    {
        setUpApplication();
    }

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
        const auto printRow = std::find_if(row.buttons.begin(), row.buttons.end(),
                                           [](const CommandButtonSpec &b) { return b.name == QLatin1String("Cmdprint"); });
        QVERIFY(printRow != row.buttons.end());
        const auto firstRow = std::min_element(row.buttons.begin(), row.buttons.end(),
                                               [](const auto &a, const auto &b) { return a.tabIndex < b.tabIndex; });

        ProgramRegistry registry(fake);
        registry.show(window);
        auto *sheet = qobject_cast<SheetWindow *>(registry.window(window));
        QVERIFY(sheet);
        auto *drawing = sheet->findChild<SheetPicture *>(picture);
        QVERIFY(drawing);
        QCOMPARE(drawing->geometry(), pictureRect);
        const qreal ratio = sheet->devicePixelRatioF();
        if (ratio == 1.0) {
            QCOMPARE(drawing->drawing().size(), QSize(800, 600));
        } else { // the screen's own pixels, as many as the control covers
            QCOMPARE(drawing->drawing().size(), (QSizeF(pictureRect.size()) * ratio).toSize());
            QCOMPARE(drawing->drawing().devicePixelRatio(), ratio);
        }
        QCOMPARE(sheet->picture().image.size(), QSize(800, 600));
        // Stretched to fill its rectangle: a corner of the drawing shows in the control's corner.
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        const QImage shown = drawing->grab().toImage();
        const QImage expected = drawing->drawing().scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (QPoint p : {QPoint(pictureRect.width() / 2, pictureRect.height() / 2), QPoint(5, pictureRect.height() - 5)}) {
            const QPoint device = p * shown.devicePixelRatio(); // the same point in the screen's pixels
            QVERIFY(qAbs(qGray(shown.pixel(device)) - qGray(expected.pixel(device))) < 25);
        }
        auto *print = sheet->findChild<QPushButton *>("Cmdprint");
        QCOMPARE(shownCaption(print), QString::fromUtf8(printRow->caption));
        QCOMPARE(print->geometry(), printRow->rect);
        QCOMPARE(print->font().pixelSize(), printRow->font.pixels);
        QCOMPARE(sheet->focusWidget()->objectName(), firstRow->name);
        QCOMPARE(sheet->backButton()->objectName(), QStringLiteral("Cmdback"));
        // The buttons lie above the drawing.
        const QList<QWidget *> children = sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QVERIFY(children.indexOf(drawing) < children.indexOf(print));
    }

    void printSendsOnePagePerPress()
    {
        ProgramRegistry registry(fake);
        registry.show(WindowId::Frmdoll);
        auto *sheet = qobject_cast<SheetWindow *>(registry.window(WindowId::Frmdoll));
        QVERIFY(pressPrint(sheet).isEmpty());
        QVERIFY(pressPrint(sheet).isEmpty());
        QCOMPARE(printer.documentsEnded, 2);
        QCOMPARE(printer.pagesPrinted, 2);
        QCOMPARE(printer.orientation, Orientation::Landscape);
        QCOMPARE(printer.cancels, 0);
    }

    void failuresAreReportedOncePerPress_data()
    {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<QString>("failAt");
        QTest::addColumn<int>("icon");
        QTest::newRow("Frmdoll, no printer") << WindowId::Frmdoll << "setOrientation" << int(QMessageBox::Information);
        QTest::newRow("Frmbyscloth, paint fails") << WindowId::Frmbyscloth << "paintPicture" << int(QMessageBox::Information);
        QTest::newRow("Frmglscloth, end fails") << WindowId::Frmglscloth << "endDocument" << int(QMessageBox::NoIcon);
        QTest::newRow("Frmmore, measuring fails") << WindowId::Frmmore << "printableHeight" << int(QMessageBox::NoIcon);
    }

    void failuresAreReportedOncePerPress()
    {
        QFETCH(WindowId, window);
        QFETCH(QString, failAt);
        QFETCH(int, icon);
        ProgramRegistry registry(fake);
        registry.show(window);
        auto *sheet = qobject_cast<SheetWindow *>(registry.window(window));
        printer.failAt = failAt;
        for (int press = 0; press < 2; ++press) {
            const QList<MessageSeen> seen = pressPrint(sheet);
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen.front().text, QStringLiteral("No printer present make sure printer is online and try again"));
            QCOMPARE(seen.front().title, QStringLiteral("Dressing up dolls"));
            QCOMPARE(int(seen.front().icon), icon);
            QVERIFY(sheet->isVisible());
            QCOMPARE(printer.cancels, press + 1);
        }
        QCOMPARE(printer.pagesPrinted, 0);
    }

    // A page painted before a failure is thrown away, so the next press prints one page.
    void aFailureLeavesNothingForTheNextPress()
    {
        ProgramRegistry registry(fake);
        registry.show(WindowId::Frmbyscloth);
        auto *sheet = qobject_cast<SheetWindow *>(registry.window(WindowId::Frmbyscloth));
        printer.failAt = "endDocument";
        QCOMPARE(pressPrint(sheet).size(), 1);
        printer.failAt.clear();
        QVERIFY(pressPrint(sheet).isEmpty());
        QCOMPARE(printer.documentsEnded, 1); // the failed end sent nothing
        QCOMPARE(printer.pagesPrinted, 1);
        QCOMPARE(printer.lastDocumentPaints, 1); // the failed press's picture did not come along
    }

    // A printer that never answers: the windows go on painting, presses go nowhere, one
    // message comes once the wait is over, and nothing prints when the printer wakes up. A
    // press while it still hangs fails at once, without a second document.
    void aHungPrinterNeverFreezesTheProgram()
    {
        using namespace std::chrono_literals;
        ProgramRegistry registry(fake, 500ms);
        registry.show(WindowId::Frmdoll);
        auto *sheet = qobject_cast<SheetWindow *>(registry.window(WindowId::Frmdoll));
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        auto *drawing = sheet->findChild<SheetPicture *>("Imgdoll");
        printer.hangAt = "endDocument";

        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        drawing->installEventFilter(&counter);
        bool backPressed = false;
        QTimer::singleShot(150, sheet, [&] {
            drawing->update();
            backPressed = true;
            clickButton(sheet, "Cmdback"); // set aside while the print is pending
        });

        QElapsedTimer clock;
        clock.start();
        const QList<MessageSeen> seen = pressPrint(sheet);
        QVERIFY(clock.elapsed() >= 500);
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.front().text, QStringLiteral("No printer present make sure printer is online and try again"));
        QVERIFY(backPressed);
        QVERIFY(counter.paints > 0);
        QVERIFY(sheet->isVisible());
        QVERIFY(!registry.isBuilt(WindowId::Frmstart) || !registry.window(WindowId::Frmstart)->isVisible());

        QCOMPARE(pressPrint(sheet).size(), 1); // still hung: no second document
        QCOMPARE(printer.calls.count("setOrientation"), 1);

        printer.release();
        QTRY_COMPARE(printer.runsEnded.load(), 1);
        QCOMPARE(printer.pagesPrinted, 0);
        QCOMPARE(printer.cancels, 1);

        printer.hangAt.clear();
        QVERIFY(pressPrint(sheet).isEmpty()); // and the printer is usable again
        QCOMPARE(printer.pagesPrinted, 1);
    }
};

QTEST_MAIN(SheetsTest)
#include "tst_sheets.moc"
