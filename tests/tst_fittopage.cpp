// Where a picture goes on the page: the page turned to its shape, the paper's margins turned
// with it, and the picture as large as the printable area allows from the area's corner.

#include "printing/printer.h"

#include <QTest>

using namespace dolls;

class FitToPageTest : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("paper");       // points, portrait
        QTest::addColumn<QMarginsF>("margins"); // points, of the paper as fed (portrait)
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QRect>("target");      // device pixels from the paper's corner

        // Uneven margins (left 10, top 20, right 30, bottom 40) show which way they turn:
        // on a landscape page they are left 40, top 10, right 20, bottom 30.
        const QMarginsF uneven(10, 20, 30, 40);
        const int L = QPageLayout::Landscape, P = QPageLayout::Portrait;
        // A turned page relatively wider than 4:3 (840 x 560): the height is filled and a
        // strip stays blank at the right.
        QTest::newRow("sheet, wide area") << QSize(800, 600) << QSize(600, 900) << uneven << 72 << L << QRect(40, 10, 746, 560);
        // Relatively narrower (740 x 560): the width is filled, the strip is at the bottom.
        QTest::newRow("sheet, narrow area") << QSize(800, 600) << QSize(600, 800) << uneven << 72 << L << QRect(40, 10, 740, 555);
        QTest::newRow("sheet, printer's resolution") << QSize(800, 600) << QSize(600, 800) << uneven << 144 << L << QRect(80, 20, 1480, 1110);
        QTest::newRow("sheet, area of its shape") << QSize(800, 600) << QSize(600, 800) << QMarginsF() << 72 << L << QRect(0, 0, 800, 600);
        // A square picture prints portrait and fills the width.
        QTest::newRow("square") << QSize(500, 500) << QSize(600, 800) << uneven << 72 << P << QRect(10, 20, 560, 560);
        QTest::newRow("tall") << QSize(100, 300) << QSize(600, 800) << uneven << 72 << P << QRect(10, 20, 246, 740);
        // Nothing to place: an empty picture, or no printable area left between the margins.
        QTest::newRow("empty picture") << QSize(0, 0) << QSize(600, 800) << uneven << 72 << P << QRect();
        QTest::newRow("width 0") << QSize(0, 300) << QSize(600, 800) << uneven << 72 << P << QRect();
        QTest::newRow("height 0") << QSize(500, 0) << QSize(600, 800) << uneven << 72 << L << QRect();
        QTest::newRow("no printable area") << QSize(500, 500) << QSize(600, 800) << QMarginsF(300, 0, 300, 0) << 72 << P << QRect();
    }

    void placement()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, paper);
        QFETCH(QMarginsF, margins);
        QFETCH(int, resolution);
        QFETCH(int, orientation);
        QFETCH(QRect, target);
        const PagePlacement placed = placePicture(picture, QPageSize(paper, QString(), QPageSize::ExactMatch), margins,
                                              QPageLayout::Point, resolution);
        QCOMPARE(int(placed.layout.orientation()), orientation);
        if (target.isNull())
            QVERIFY2(placed.target.isEmpty(), qPrintable(QStringLiteral("%1 x %2").arg(placed.target.width()).arg(placed.target.height())));
        else
            QCOMPARE(placed.target, target);
    }
};

QTEST_MAIN(FitToPageTest)
#include "tst_fittopage.moc"
