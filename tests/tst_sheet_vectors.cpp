// The sheets' vector drawings, as the printer's SVG renderer draws them, against the
// pictures the windows show.

#include "printing/sheetwindow.h"
#include "app/content.h"
#include "support.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace dolls;
using namespace dolls::testing;

class SheetVectorsTest : public QObject
{
    Q_OBJECT

private slots:
    // The printer draws each sheet from its vector drawing, the window shows the JPEG baked
    // from that same drawing: drawn at 800 x 600 by the printer's SVG renderer, the drawing
    // is the window's picture but for anti-aliasing and JPEG noise. A shape the renderer
    // cannot draw (or draws elsewhere) shows as a patch of pixels far apart.
    void sheetVectorsAreTheDrawings_data()
    {
        QTest::addColumn<WindowId>("window");
        for (WindowId id : sheetWindows)
            QTest::newRow(windowName(id)) << id;
    }

    void sheetVectorsAreTheDrawings()
    {
        QFETCH(WindowId, window);
        const SheetPictureRow &drawing = sheetDefinition(window).picture;
        QSvgRenderer vector(drawing.vector);
        QVERIFY(vector.isValid());
        QCOMPARE(vector.viewBoxF(), QRectF(0, 0, 800, 600));
        QImage drawn(800, 600, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        vector.render(&painter);
        painter.end();
        const QImage baked = QImage(drawing.picture).convertToFormat(QImage::Format_RGB32);

        // Where the two differ by more than anti-aliasing can, in 8 x 8 blocks: a lone
        // edge pixel may, a whole block may not.
        qint64 total = 0;
        int worstBlock = 0;
        for (int by = 0; by < 600; by += 8) {
            for (int bx = 0; bx < 800; bx += 8) {
                int block = 0;
                for (int y = by; y < by + 8; ++y) {
                    const QRgb *a = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
                    const QRgb *b = reinterpret_cast<const QRgb *>(baked.constScanLine(y));
                    for (int x = bx; x < bx + 8; ++x) {
                        const int d = colourDistance(a[x], b[x]);
                        total += d;
                        block += d;
                    }
                }
                worstBlock = qMax(worstBlock, block / 64);
            }
        }
        const double mean = double(total) / (800 * 600 * 3);
        qInfo("mean difference %.2f levels, worst 8x8 block %d", mean, worstBlock);
        QVERIFY2(mean < 3, qPrintable(QString::number(mean)));
        QVERIFY2(worstBlock < 80, qPrintable(QString::number(worstBlock)));
    }

};

QTEST_MAIN(SheetVectorsTest)
#include "tst_sheet_vectors.moc"
