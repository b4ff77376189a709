// Fitting a picture to the page, step by step, on a printer that records what it is told.

#include "fakeprinter.h"

#include <QTest>

using namespace dolls;
using namespace dolls::testing;

namespace {

PrintPicture pictureOf(int widthHiMetric, int heightHiMetric)
{
    PrintPicture picture;
    picture.widthHiMetric = widthHiMetric;
    picture.heightHiMetric = heightHiMetric;
    return picture;
}

} // namespace

class FitToPageTest : public QObject
{
    Q_OBJECT

private slots:
    void fits_data()
    {
        QTest::addColumn<int>("pictureWidth");  // HiMetric
        QTest::addColumn<int>("pictureHeight");
        QTest::addColumn<double>("pageWidth");   // printable area of the portrait page, twips
        QTest::addColumn<double>("pageHeight");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<double>("width");       // painted, twips
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("fillsWidth"); // else the height

        // 800 x 600 sheets always turn the page; on A4-like paper the turned page is
        // relatively wider than 4:3, so the height is filled and a strip stays blank at the right.
        QTest::newRow("sheet, A4") << 28222 << 21167 << 11000.0 << 15000.0 << 2 << 11000.0 * 28222 / 21167 << 11000.0 << false;
        // A turned page relatively narrower than 4:3 fills its width; the strip is at the bottom.
        QTest::newRow("sheet, narrow page") << 28222 << 21167 << 11000.0 << 12000.0 << 2 << 12000.0 << 12000.0 * 21167 / 28222 << true;
        // Equal ratios fill the width. Multiples of 72 twips are whole HiMetric, so the two
        // ratios are exactly equal here: 50800 / 38100 and 400 / 300.
        QTest::newRow("sheet, page of its own shape") << 400 << 300 << 21600.0 << 28800.0 << 2 << 28800.0 << 21600.0 << true;
        QTest::newRow("square, square page") << 5000 << 5000 << 15000.0 << 15000.0 << 1 << 15000.0 << 15000.0 << true;
        // A square picture prints portrait and fills the width; the strip is at the bottom.
        QTest::newRow("square") << 5000 << 5000 << 11000.0 << 15000.0 << 1 << 11000.0 << 11000.0 << true;
        // A tall picture, taller than the page: portrait, full height.
        QTest::newRow("tall") << 1000 << 3000 << 11000.0 << 15000.0 << 1 << 5000.0 << 15000.0 << false;
        // Width 0: a ratio of 0 fills the height with a picture of width 0.
        QTest::newRow("width 0") << 0 << 3000 << 11000.0 << 15000.0 << 1 << 0.0 << 15000.0 << false;
    }

    void fits()
    {
        QFETCH(int, pictureWidth);
        QFETCH(int, pictureHeight);
        QFETCH(double, pageWidth);
        QFETCH(double, pageHeight);
        QFETCH(int, orientation);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, fillsWidth);

        FakePrinter printer;
        printer.portraitWidth = pageWidth;
        printer.portraitHeight = pageHeight;
        PrintPictureToFitPage(printer, pictureOf(pictureWidth, pictureHeight));

        QCOMPARE(printer.orientation, std::int16_t(orientation));
        QCOMPARE(printer.paints.size(), 1);
        const FakePrinter::Paint paint = printer.paints.front();
        QCOMPARE(paint.left, 0.0f);
        QCOMPARE(paint.top, 0.0f);
        QVERIFY2(qAbs(paint.width - width) < 0.01, qPrintable(QString::number(paint.width)));
        QVERIFY2(qAbs(paint.height - height) < 0.01, qPrintable(QString::number(paint.height)));
        // Turned first, measured after, painted last; the document is left open.
        QCOMPARE(printer.calls.front(), QStringLiteral("setOrientation"));
        QVERIFY(printer.calls.indexOf("printableWidth") > 0);
        QCOMPARE(printer.calls.back(), QStringLiteral("paintPicture"));
        QCOMPARE(printer.documentsEnded, 0);
        // The side filled is converted back first: the width, or the height.
        const QStringList last = printer.calls.mid(printer.calls.size() - 3);
        const QStringList widthFirst{"convertX", "convertY", "paintPicture"};
        const QStringList heightFirst{"convertY", "convertX", "paintPicture"};
        QCOMPARE(last, fillsWidth ? widthFirst : heightFirst);
    }

    void arithmeticFailuresStopBeforePainting_data()
    {
        QTest::addColumn<int>("pictureWidth");
        QTest::addColumn<int>("pictureHeight");
        QTest::addColumn<double>("pageHeight");
        QTest::addColumn<int>("orientation");
        QTest::newRow("empty picture") << 0 << 0 << 15000.0 << 1;
        QTest::newRow("height 0") << 500 << 0 << 15000.0 << 2;
        QTest::newRow("printable height 0") << 400 << 300 << 0.0 << 2;
    }

    void arithmeticFailuresStopBeforePainting()
    {
        QFETCH(int, pictureWidth);
        QFETCH(int, pictureHeight);
        QFETCH(double, pageHeight);
        QFETCH(int, orientation);
        FakePrinter printer;
        // Turned landscape, the portrait height becomes the printable width and vice versa.
        printer.portraitWidth = orientation == 2 ? pageHeight : 11000;
        printer.portraitHeight = orientation == 2 ? 15000 : pageHeight;
        QVERIFY_THROWS_EXCEPTION(PrintError, PrintPictureToFitPage(printer, pictureOf(pictureWidth, pictureHeight)));
        QCOMPARE(printer.orientation, std::int16_t(orientation)); // what was done stays done
        QVERIFY(printer.paints.isEmpty());
    }

    void aPrinterFailureStopsAtThatStep()
    {
        for (const char *facility : {"setOrientation", "printableWidth", "printableHeight", "convertX", "paintPicture"}) {
            FakePrinter printer;
            printer.failAt = facility;
            QVERIFY_THROWS_EXCEPTION(PrintError, PrintPictureToFitPage(printer, pictureOf(28222, 21167)));
            QCOMPARE(printer.calls.back(), QString(facility));
            QVERIFY(printer.paints.isEmpty());
        }
    }

    void naturalSizeComesFromTheImagesResolution()
    {
        QImage image(800, 600, QImage::Format_RGB32);
        image.setDotsPerMeterX(2835); // 72 dpi
        image.setDotsPerMeterY(2835);
        const PrintPicture picture = PrintPicture::fromImage(image);
        QCOMPARE(picture.widthHiMetric, 28219);
        QCOMPARE(picture.heightHiMetric, 21164);
    }
};

QTEST_MAIN(FitToPageTest)
#include "tst_fittopage.moc"
