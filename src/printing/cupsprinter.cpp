#include "cupsprinter.h"

#include "app/application.h"

#include <QImageReader>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgRenderer>
#include <cups/cups.h>
#include <ctime>

namespace dolls {

namespace {

// Qt has no public way to pass options to a CUPS job; its CUPS engine takes them, as
// name/value pairs, under this property key of its own (PPK_CupsOptions).
void setCupsOptions(QPrinter &printer, const QStringList &options)
{
    printer.printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00), options);
}

// Lets a held job go; true when the scheduler did.
bool releaseJob(int job)
{
    ipp_t *request = ippNewRequest(IPP_OP_RELEASE_JOB);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/"));
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

// Our newest job on the destination that is held and was made since `since`, or 0.
int heldJob(const QString &destination, std::time_t since)
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, destination.toUtf8().constData(), 1, CUPS_WHICHJOBS_ACTIVE);
    int newest = 0;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].state == IPP_JSTATE_HELD && jobs[i].creation_time >= since && jobs[i].id > newest)
            newest = jobs[i].id;
    }
    cupsFreeJobs(count, jobs);
    return newest;
}

// Draws the picture into `target`, from its vector drawing where that reads.
void paint(QPainter &painter, const PrintPicture &picture, const QRect &target)
{
    QSvgRenderer drawing;
    if (!picture.vector.isEmpty() && drawing.load(picture.vector)) {
        drawing.setAspectRatioMode(Qt::IgnoreAspectRatio);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.render(&painter, target);
        return;
    }
    if (!picture.vector.isEmpty())
        qWarning("printing the picture instead of its unreadable drawing %s", qPrintable(picture.vector));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, QImage(picture.picture));
}

const QString nobodyWaits = QStringLiteral("nobody waits for the page any more");

} // namespace

QString CupsPrinter::print(const PrintPicture &picture, const std::function<bool()> &abandoned)
{
    const std::time_t started = std::time(nullptr) - 1;
    // CUPS names the default: LPDEST or PRINTER where set, never the first of the list.
    const QPrinterInfo info = QPrinterInfo::printerInfo(QPrinterInfo::defaultPrinterName());
    if (info.isNull())
        return QStringLiteral("no printer");
    if (info.state() == QPrinter::Error)
        return QStringLiteral("the printer is stopped");
    if (abandoned())
        return nobodyWaits;

    QPrinter printer(info, QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    printer.setFullPage(true); // we place the picture within the paper's margins ourselves
    printer.setDocName(QString::fromLatin1(programName));
    const QPageSize paper = info.defaultPageSize();
    if (!printer.setPageSize(paper) || !printer.setPageOrientation(QPageLayout::Portrait))
        return QStringLiteral("the printer does not take the page size");
    const QPageLayout fed = printer.pageLayout();
    const PagePlacement placed = placePicture(QImageReader(picture.picture).size(), paper, fed.minimumMargins(), fed.units(), printer.resolution());
    if (placed.target.isEmpty())
        return QStringLiteral("nothing to print: the picture or the printable area is empty");
    if (!printer.setPageOrientation(placed.layout.orientation()))
        return QStringLiteral("the printer does not take the page size");
    // The page is placed already, so CUPS must not shrink it to its margins again; and it
    // waits, held, until it has reached the scheduler whole.
    setCupsOptions(printer, {QStringLiteral("print-scaling"), QStringLiteral("none"),
                             QStringLiteral("job-hold-until"), QStringLiteral("indefinite")});
    if (!printer.isValid())
        return QStringLiteral("the printer is not usable");

    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("the printer could not start the document");
    paint(painter, picture, placed.target);
    if (printer.printerState() == QPrinter::Error || abandoned()) {
        printer.abort();
        return abandoned() ? nobodyWaits : QStringLiteral("the printer failed while printing");
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QStringLiteral("the printer failed the document");
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        return QStringLiteral("the printer refused the job: ") + QString::fromUtf8(cupsLastErrorString());
    const int job = heldJob(info.printerName(), started);
    if (job == 0)
        return QStringLiteral("the printer lost the job");
    if (abandoned() || !releaseJob(job)) {
        const QString why = abandoned() ? nobodyWaits : QString::fromUtf8(cupsLastErrorString());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, info.printerName().toUtf8().constData(), job, 0);
        return QStringLiteral("the job was cancelled: ") + why;
    }
    return {};
}

} // namespace dolls
