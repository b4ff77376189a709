// Printing the sheets to a real CUPS scheduler (started privately by cups_print.sh): one
// job and one landscape page per press, the drawing at the top-left of the printable area
// at its fitted size, the page size of the queue, and every kind of failure reported.

#include "app/language.h"
#include "cupsjobs.h"
#include "printing/cupsprinter.h"
#include "printing/sheetwindow.h"
#include "sheetsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <csignal>
#include <algorithm>
#include <cmath>

using namespace dolls;
using namespace dolls::testing;

namespace {

QString outDir() { return qEnvironmentVariable("DOLLS_CUPS_OUT"); }

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Page count and size (points) of a PDF.
struct PdfPage {
    int pages = 0;
    QSizeF size;
};

PdfPage pdfInfo(const QString &path)
{
    PdfPage page;
    const QString info = run("pdfinfo", {path});
    page.pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    const auto m = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(info);
    page.size = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    return page;
}

// A paper of the queues, as their driver describes it: its size and its unprintable edges,
// in points, as the paper is fed (portrait).
struct Paper {
    QSizeF size;
    double left = 0, bottom = 0, right = 0, top = 0;

    // The printable area of the page turned landscape (a quarter turn onto the paper).
    QRectF landscapePrintable() const
    {
        return QRectF(0, 0, size.height() - top - bottom, size.width() - left - right);
    }
};

// `driver` is the queue's own driver file, or empty for the stock one.
Paper paperOf(const QString &name, const QString &driver)
{
    QFile ppd(driver.isEmpty() ? QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd") : driver);
    Paper paper;
    if (!ppd.open(QIODevice::ReadOnly))
        return paper;
    const QString text = QString::fromLatin1(ppd.readAll());
    const auto area = QRegularExpression("\\*ImageableArea " + name + "/[^:]*: \"([\\d.]+) ([\\d.]+) ([\\d.]+) ([\\d.]+)\"").match(text);
    const auto size = QRegularExpression("\\*PaperDimension " + name + "/[^:]*: \"([\\d.]+) ([\\d.]+)\"").match(text);
    if (!area.hasMatch() || !size.hasMatch())
        return paper;
    paper.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    paper.left = area.captured(1).toDouble();
    paper.bottom = area.captured(2).toDouble();
    paper.right = paper.size.width() - area.captured(3).toDouble();
    paper.top = paper.size.height() - area.captured(4).toDouble();
    return paper;
}

// The bounding box of what is drawn (anything not near white) in an image.
QRect inkOf(const QImage &image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 235) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    return QRect(left, top, right - left + 1, bottom - top + 1);
}

// The first page of a PDF as pdftoppm draws it at `dpi`, with any further options.
QImage rasterised(const QString &pdf, int dpi, const QStringList &options = {})
{
    const QTemporaryDir folder; // of its own: another run may be rasterising at the same time
    const QString stem = folder.filePath("page");
    run("pdftoppm", QStringList{"-r", QString::number(dpi)} + options + QStringList{"-png", "-singlefile", pdf, stem});
    return QImage(stem + ".png");
}

// The bounding box of what is drawn on the first page of a PDF, in points.
QRectF inkBox(const QString &path)
{
    return inkOf(rasterised(path, 72));
}

// A straight run across an outline of the drawing, in the drawing's own units.
struct Scan {
    QPointF from, to;
};

// Runs across the outlines of the white pieces that the sheet's drawing names: the fold
// tabs (rounded rectangles) across each side's middle, and the half-oval stands across
// their straight top edge and their curve.
QList<Scan> knownOutlines(const QString &vector)
{
    QFile file(vector);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString svg = QString::fromUtf8(file.readAll());
    QList<Scan> scans;
    const double d = 6; // units either side of the outline
    static const QRegularExpression tab(
        "<rect x=\"([\\d.]+)\" y=\"([\\d.]+)\" width=\"([\\d.]+)\" height=\"([\\d.]+)\" rx=\"[\\d.]+\" fill=\"#FFFFFF\" stroke=");
    for (auto it = tab.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        const double x = m.captured(1).toDouble(), y = m.captured(2).toDouble();
        const double w = m.captured(3).toDouble(), h = m.captured(4).toDouble();
        scans << Scan{{x - d, y + h / 2}, {x + d, y + h / 2}} << Scan{{x + w - d, y + h / 2}, {x + w + d, y + h / 2}}
              << Scan{{x + w / 2, y - d}, {x + w / 2, y + d}} << Scan{{x + w / 2, y + h - d}, {x + w / 2, y + h + d}};
    }
    static const QRegularExpression stand("<path d=\"M([\\d.]+),([\\d.]+) A([\\d.]+),([\\d.]+) 0 0 0 [^\"]*\" fill=\"#FFFFFF\"");
    for (auto it = stand.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        const double rx = m.captured(3).toDouble(), ry = m.captured(4).toDouble();
        const double cx = m.captured(1).toDouble() + rx, top = m.captured(2).toDouble();
        for (double x : {cx - 0.7 * rx, cx + 0.7 * rx}) {
            const double curve = top + ry * std::sqrt(1 - 0.49);
            scans << Scan{{x, top - d}, {x, top + d}} << Scan{{x, curve - d}, {x, curve + d}};
        }
    }
    return scans;
}

// The edge widths along the known outlines of the drawing printed in `pdf`, read back at
// 300 dpi: from the last pixel of ink (grey 64 or darker) to the first of paper (240 or
// lighter), on each side of every outline that has paper on both sides and shows its whole
// width (where a garment lies over part of a tab's outline, the two edges blur together).
// A side where something else is drawn between the outline and the paper is left out.
QList<int> edgeWidths(const QString &pdf, const QString &vector, const Paper &paper, double scale)
{
    const QImage page = rasterised(pdf, 300, {"-gray"}).convertToFormat(QImage::Format_Grayscale8);
    // The drawing turned landscape onto the paper: (x, y) of the drawing to device pixels.
    const double dots = 300.0 / 72;
    const auto device = [&](QPointF p) {
        return QPoint(qRound((paper.left + p.y() * scale) * dots), qRound((paper.size.height() - paper.bottom - p.x() * scale) * dots));
    };
    const double strokeDots = 2 * scale * dots; // the pieces' outlines are 2 units wide
    QList<int> widths;
    for (const Scan &scan : knownOutlines(vector)) {
        const QPoint a = device(scan.from), b = device(scan.to);
        const int steps = qMax(qAbs(b.x() - a.x()), qAbs(b.y() - a.y()));
        QList<int> grey;
        for (int i = 0; i <= steps; ++i) {
            const QPoint p(a.x() + (b.x() - a.x()) * i / steps, a.y() + (b.y() - a.y()) * i / steps);
            if (!page.rect().contains(p))
                return {};
            grey << qGray(page.pixel(p));
        }
        if (grey.front() < 240 || grey.back() < 240)
            continue; // something else is drawn beside this outline
        const auto core = std::min_element(grey.begin(), grey.end()) - grey.begin();
        if (grey[core] > 64)
            continue;
        qsizetype inkStart = core, inkEnd = core;
        while (inkStart > 0 && grey[inkStart - 1] <= 64)
            --inkStart;
        while (inkEnd + 1 < grey.size() && grey[inkEnd + 1] <= 64)
            ++inkEnd;
        if (inkEnd - inkStart + 1 < strokeDots * 0.6)
            continue;
        // Each side: how many device pixels the grey keeps rising from the ink before it
        // settles, counted only where it settles on paper or a light fill (not where some
        // other drawn thing lies beside the outline).
        for (const int step : {-1, 1}) {
            qsizetype at = step < 0 ? inkStart : inkEnd;
            while (at + step >= 0 && at + step < grey.size() && grey[at + step] > grey[at] + 4)
                at += step;
            if (grey[at] >= 200)
                widths << int(qAbs(at - (step < 0 ? inkStart : inkEnd)));
        }
    }
    return widths;
}

} // namespace

class PrintCupsTest : public QObject
{
    Q_OBJECT

    CupsPrinter cups;
    WindowRegistry *registry = nullptr;

    SheetWindow *open(WindowId id)
    {
        registry->show(id);
        return qobject_cast<SheetWindow *>(registry->window(id));
    }

private slots:
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet("DOLLS_NO_SCHEDULER"))
            QVERIFY2(!outDir().isEmpty(), "run me through cups_print.sh");
        setUpApplication();
        registry = new ProgramRegistry([this] { return &cups; });
    }

    void cleanupTestCase() { delete registry; }

    void cleanup() { qunsetenv("PRINTER"); }

    // Each press: one job, one single-page landscape PDF with the drawing at the top-left of
    // the printable area, fitted; on the page size of the queue.
    void eachPressPrintsOnePage_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("paper"); // the queue's default page size
        QTest::addColumn<WindowId>("sheet");
        QTest::addColumn<QString>("driver"); // the queue's own driver file, where not the stock one
        QTest::newRow("A4 default, dolls") << "" << "A4" << WindowId::Frmdoll << QString();
        // Margins that differ on every side: turning them the wrong way shows.
        QTest::newRow("A4 uneven margins, boys") << "uneven" << "A4" << WindowId::Frmbyscloth
                                                 << qEnvironmentVariable("DOLLS_CUPS_UNEVEN_PPD");
        QTest::newRow("A4 default, boys") << "" << "A4" << WindowId::Frmbyscloth << QString();
        QTest::newRow("Letter, girls") << "letter" << "Letter" << WindowId::Frmglscloth << QString();
        QTest::newRow("Letter, more") << "letter" << "Letter" << WindowId::Frmmore << QString();
    }

    void eachPressPrintsOnePage()
    {
        QFETCH(QString, queue);
        QFETCH(QString, paper);
        QFETCH(WindowId, sheet);
        QFETCH(QString, driver);
        if (!queue.isEmpty())
            qputenv("PRINTER", queue.toUtf8());
        const QString pdf = outDir() + "/" + (queue.isEmpty() ? "a4" : queue) + ".pdf";
        SheetWindow *window = open(sheet);
        const Paper expected = paperOf(paper, driver);
        QVERIFY(expected.size.isValid());
        for (int press = 0; press < 2; ++press) {
            QFile::remove(pdf);
            const int before = cupsJobCount();
            QVERIFY(pressPrint(window).isEmpty());
            QVERIFY(waitForCupsJobs());
            QCOMPARE(cupsJobCount(), before + 1);
            const PdfPage page = pdfInfo(pdf);
            QCOMPARE(page.pages, 1);
            QVERIFY2(qAbs(page.size.width() - expected.size.width()) < 1 && qAbs(page.size.height() - expected.size.height()) < 1,
                     qPrintable(QString("page %1 x %2").arg(page.size.width()).arg(page.size.height())));

            // Drawn at the printer's resolution: no picture reaches the page as a raster
            // below 300 ppi, and the page stays small.
            const QStringList images = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
            for (const QString &image : images) {
                const QStringList columns = image.simplified().split(' ');
                QVERIFY2(columns.at(12).toDouble() >= 300 && columns.at(13).toDouble() >= 300, qPrintable(image));
            }
            const qint64 bytes = QFileInfo(pdf).size();
            QVERIFY2(bytes < 2 * 1024 * 1024, qPrintable(QString::number(bytes)));
            const QImage drawing(localPicture(sheetDefinition(sheet).picture.picture));
            const QRectF landscape = expected.landscapePrintable();
            const double scale = qMin(landscape.width() / drawing.width(), landscape.height() / drawing.height());

            // Turned landscape onto the paper, from the printable area's top-left corner: what
            // is drawn in the picture lies on the page exactly where that puts it.
            const QRect ink = inkOf(drawing);
            const QRectF where(expected.left + ink.top() * scale, expected.size.height() - expected.bottom - (ink.right() + 1) * scale,
                               ink.height() * scale, ink.width() * scale);
            const QRectF seen = inkBox(pdf);
            QVERIFY2(qAbs(seen.left() - where.left()) < 3 && qAbs(seen.top() - where.top()) < 3
                         && qAbs(seen.right() - where.right()) < 3 && qAbs(seen.bottom() - where.bottom()) < 3,
                     qPrintable(QString("drawing at %1,%2 %3x%4, expected %5,%6 %7x%8")
                                    .arg(seen.left()).arg(seen.top()).arg(seen.width()).arg(seen.height())
                                    .arg(where.left()).arg(where.top()).arg(where.width()).arg(where.height())));

            // Sharp outlines: read back at 300 dpi, the outlines of the sheet's white pieces
            // go from ink to paper within 2 device pixels.
            const QList<int> widths = edgeWidths(pdf, sheetDefinition(sheet).picture.vector, expected, scale);
            QVERIFY2(widths.size() >= 8, qPrintable(QString::number(widths.size())));
            QList<int> sorted = widths;
            std::sort(sorted.begin(), sorted.end());
            const int widest = sorted.last(), most = sorted.at(sorted.size() * 95 / 100),
                      nearly = sorted.at(sorted.size() * 99 / 100);
            qInfo("%s: %lld bytes, %lld edges measured, ink to paper in at most %d device pixels (95%% within %d)",
                  QTest::currentDataTag(), bytes, qlonglong(widths.size()), widest, most);
            // A drawing sent as pixels blurs every outline; a few outlines that a scan crosses
            // at a slant (round tab ends meeting a piece, a strap drawn beside a cut-away
            // line) grade over a few pixels more, so the last one in a hundred is not held.
            QVERIFY2(most <= 2 && nearly <= 4, qPrintable(QStringLiteral("%1, %2 (widest %3)").arg(most).arg(nearly).arg(widest)));
        }
    }

    // A scheduler that stops answering (frozen by its pid) while PRINT is pressed: the press
    // ends with one message once the wait limit has passed, and nothing prints when the
    // scheduler answers again. One that is only slow (thawed after two seconds) still
    // prints its page, with no message.
    void aStalledSchedulerGivesOneOutcome_data()
    {
        QTest::addColumn<int>("thawAfter"); // ms, or -1: only once the press has ended
        QTest::addColumn<WindowId>("sheet");
        QTest::newRow("frozen") << -1 << WindowId::Frmdoll;
        QTest::newRow("slow") << 2000 << WindowId::Frmmore;
    }

    void aStalledSchedulerGivesOneOutcome()
    {
        QFETCH(int, thawAfter);
        QFETCH(WindowId, sheet);
        const pid_t cupsd = pid_t(qEnvironmentVariableIntValue("DOLLS_CUPSD_PID"));
        QVERIFY(cupsd > 0);
        SheetWindow *window = open(sheet);
        const QString pdf = outDir() + "/a4.pdf";
        QFile::remove(pdf);
        const int printedBefore = cupsJobCount(CUPS_WHICHJOBS_ALL, IPP_JSTATE_COMPLETED);
        QVERIFY(::kill(cupsd, SIGSTOP) == 0);
        auto thaw = qScopeGuard([cupsd] { ::kill(cupsd, SIGCONT); });
        if (thawAfter >= 0)
            QTimer::singleShot(thawAfter, Qt::PreciseTimer, [cupsd] { ::kill(cupsd, SIGCONT); });
        QElapsedTimer clock;
        clock.start();
        const QList<MessageSeen> seen = pressPrint(window);
        const qint64 waited = clock.elapsed();
        ::kill(cupsd, SIGCONT);

        if (thawAfter >= 0) {
            QVERIFY(seen.isEmpty());
            QVERIFY(waited >= thawAfter);
            QVERIFY(waitForCupsJobs());
            QCOMPARE(cupsJobCount(CUPS_WHICHJOBS_ALL, IPP_JSTATE_COMPLETED), printedBefore + 1);
            QCOMPARE(pdfInfo(pdf).pages, 1);
            return;
        }
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.front().text, QString::fromLatin1(noPrinterMessage));
        QVERIFY2(waited >= printWaitLimit.count() && waited < printWaitLimit.count() + 3000, qPrintable(QString::number(waited)));
        // Thawed, the abandoned press's thread finds its answers, and must print nothing.
        QTest::qWait(4000);
        QVERIFY(waitForCupsJobs());
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(cupsJobCount(CUPS_WHICHJOBS_ALL, IPP_JSTATE_COMPLETED), printedBefore);
        // The printer works again for the next press.
        QVERIFY(pressPrint(window).isEmpty());
        QVERIFY(waitForCupsJobs());
        QCOMPARE(pdfInfo(pdf).pages, 1);
    }

    void failuresAreReported_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::newRow("no such printer") << "nowhere";
        QTest::newRow("stopped") << "stopped";
        QTest::newRow("rejecting jobs") << "rejecting";
    }

    void failuresAreReported()
    {
        QFETCH(QString, queue);
        qputenv("PRINTER", queue.toUtf8());
        SheetWindow *window = open(WindowId::Frmdoll);
        const int before = cupsJobCount();
        for (int press = 0; press < 2; ++press) {
            const QList<MessageSeen> seen = pressPrint(window);
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen.front().text, QString::fromLatin1(noPrinterMessage));
            QCOMPARE(int(seen.front().icon), int(QMessageBox::Information));
            QVERIFY(window->isVisible());
        }
        QVERIFY(waitForCupsJobs());
        QCOMPARE(cupsJobCount(), before);
    }

    void aFailureThenASuccessPrintsOnePage()
    {
        SheetWindow *window = open(WindowId::Frmmore);
        qputenv("PRINTER", "stopped");
        QCOMPARE(pressPrint(window).size(), 1);
        qunsetenv("PRINTER");
        const QString pdf = outDir() + "/a4.pdf";
        QFile::remove(pdf);
        const int before = cupsJobCount();
        QVERIFY(pressPrint(window).isEmpty());
        QVERIFY(waitForCupsJobs());
        QCOMPARE(cupsJobCount(), before + 1);
        QCOMPARE(pdfInfo(pdf).pages, 1);
    }

    // Last: with the default queue gone there is no default printer, and other queues are
    // not taken in its place.
    void noDefaultPrinterIsReported()
    {
        run("lpadmin", {"-x", "a4"});
        SheetWindow *window = open(WindowId::Frmglscloth);
        const int before = cupsJobCount();
        const QList<MessageSeen> seen = pressPrint(window);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(int(seen.front().icon), int(QMessageBox::NoIcon));
        QVERIFY(waitForCupsJobs());
        QCOMPARE(cupsJobCount(), before);
    }

    void noSchedulerIsReported()
    {
        if (!qEnvironmentVariableIsSet("DOLLS_NO_SCHEDULER"))
            QSKIP("runs once the scheduler has been stopped");
        SheetWindow *window = open(WindowId::Frmbyscloth);
        for (int press = 0; press < 2; ++press) {
            const QList<MessageSeen> seen = pressPrint(window);
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen.front().text, QString::fromLatin1(noPrinterMessage));
        }
    }
};

QTEST_MAIN(PrintCupsTest)
#include "tst_print_cups.moc"
