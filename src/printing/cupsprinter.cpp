// The system's printer on Qt Print Support, over CUPS. This code is a module of its own,
// opened on the first PRINT, so that starting the program loads neither of them.

#include "cupsprinter.h"

#include "app/application.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgRenderer>
#include <atomic>
#include <cups/cups.h>
#include <ctime>
#include <memory>

namespace dolls {

namespace {

// How many of a unit make an inch; pixels are the printer's own dots.
double perInch(std::int16_t unit, int dotsPerInch)
{
    switch (unit) {
    case Unit::Twip:
        return 1440.0;
    case Unit::Point:
        return 72.0;
    case Unit::Pixel:
        return dotsPerInch;
    case Unit::Inch:
        return 1.0;
    case Unit::Millimetre:
        return 25.4;
    case Unit::Centimetre:
        return 2.54;
    case Unit::HiMetric:
        return 2540.0;
    default:
        throw PrintError("unknown coordinate unit");
    }
}

// The destination the system sends print jobs to: LPDEST or PRINTER where set, else the
// default destination. Never the first printer of the list when there is no default.
QString destinationName()
{
    for (const char *variable : {"LPDEST", "PRINTER"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return QPrinterInfo::defaultPrinterName();
}

// What CUPS itself says of the destination: it must exist, not be stopped, and accept jobs.
void checkDestination(const QString &name)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
    if (!dest)
        throw PrintError("no such printer: " + name.toStdString());
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char *state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const bool refuses = accepting && QByteArray(accepting) == "false";
    const bool stopped = state && QByteArray(state) == "5";
    cupsFreeDests(1, dest);
    if (refuses)
        throw PrintError("the printer does not accept jobs");
    if (stopped)
        throw PrintError("the printer is stopped");
}

// Sends a job request (Release-Job or Cancel-Job) for one job; true when the scheduler
// carried it out.
bool jobRequest(ipp_op_t operation, int job)
{
    ipp_t *request = ippNewRequest(operation);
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

class CupsPrinter : public Printer
{
public:
    void setOrientation(std::int16_t orientation) override
    {
        if (orientation != Orientation::Portrait && orientation != Orientation::Landscape)
            throw PrintError("invalid orientation");
        orientation_ = orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
        layOut(document());
    }

    float printableWidth() override
    {
        document();
        return float(printable_.width() * 20.0); // points to twips
    }

    float printableHeight() override
    {
        document();
        return float(printable_.height() * 20.0);
    }

    std::int16_t unit() override
    {
        document();
        return Unit::Twip;
    }

    float convertX(float length, std::int16_t from, std::int16_t to) override { return convert(length, from, to); }
    float convertY(float length, std::int16_t from, std::int16_t to) override { return convert(length, from, to); }

    void paintPicture(const PrintPicture &picture, float left, float top, double width, double height) override
    {
        QPrinter &p = document();
        if (!painter_) {
            painter_ = std::make_unique<QPainter>();
            if (!painter_->begin(&p)) {
                painter_.reset();
                throw PrintError("the printer could not start the document");
            }
        }
        // Twips from the printable area's corner to the printer's dots from the paper's.
        const double toDots = p.resolution() / 1440.0;
        const QPointF corner = printable_.topLeft() * (p.resolution() / 72.0);
        const QRectF target(corner.x() + left * toDots, corner.y() + top * toDots, width * toDots, height * toDots);
        if (!paintVector(picture.vector, target)) {
            painter_->setRenderHint(QPainter::SmoothPixmapTransform);
            painter_->drawImage(target, picture.image);
        }
        if (p.printerState() == QPrinter::Error)
            throw PrintError("the printer failed while printing");
    }

    // The job goes to the scheduler held, and is let go only once it is there whole and the
    // press still waits for it; an abandoned press's job is cancelled instead.
    void endDocument() override
    {
        std::unique_ptr<QPainter> painter = std::move(painter_);
        std::unique_ptr<QPrinter> printer = std::move(printer_);
        if (!printer)
            throw PrintError("no document to end");
        checkAbandoned();
        if (painter && !painter->end())
            throw PrintError("the document could not be finished");
        if (printer->printerState() == QPrinter::Error)
            throw PrintError("the printer failed the document");
        if (!painter)
            return;
        if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
            throw PrintError(std::string("the printer refused the job: ") + cupsLastErrorString());
        const int job = heldJob(printer->printerName(), started_);
        if (job == 0)
            throw PrintError("the printer lost the job");
        if (abandoned_ || !jobRequest(IPP_OP_RELEASE_JOB, job)) {
            const std::string why = abandoned_ ? "nobody waits for the page any more" : cupsLastErrorString();
            cupsCancelJob2(CUPS_HTTP_DEFAULT, printer->printerName().toUtf8().constData(), job, 0);
            throw PrintError("the job was cancelled: " + why);
        }
    }

    void cancelDocument() override
    {
        if (painter_ && printer_)
            printer_->abort();
        painter_.reset();
        printer_.reset();
    }

    void abandon() override { abandoned_ = true; }

private:
    // Draws the picture's vector drawing into `target`, stretched to it as the image would
    // be; false where there is none to draw.
    bool paintVector(const QString &resource, const QRectF &target)
    {
        if (resource.isEmpty())
            return false;
        QSvgRenderer drawing(resource);
        if (!drawing.isValid()) {
            qWarning("printing the picture instead of its unreadable drawing %s", qPrintable(resource));
            return false;
        }
        drawing.setAspectRatioMode(Qt::IgnoreAspectRatio);
        painter_->save();
        painter_->setRenderHint(QPainter::Antialiasing);
        drawing.render(painter_.get(), target);
        painter_->restore();
        return true;
    }

    // The printer of the document being made, set up for the destination on first use.
    QPrinter &document()
    {
        if (printer_)
            return *printer_;
        abandoned_ = false; // a new document
        started_ = std::time(nullptr) - 1;
        const QString name = destinationName();
        const QPrinterInfo info = name.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(name);
        checkAbandoned();
        if (info.isNull())
            throw PrintError("no printer");
        checkDestination(info.printerName());
        checkAbandoned();
        auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer->setColorMode(QPrinter::Color);
        printer->setFullPage(true); // the printable area is ours to keep, from the destination's margins
        pageSize_ = info.defaultPageSize();
        // The destination's own unprintable edges, for the portrait sheet as it is fed.
        printer->setPageSize(pageSize_);
        printer->setPageOrientation(QPageLayout::Portrait);
        portraitMargins_ = printer->pageLayout().minimumMargins();
        marginUnits_ = printer->pageLayout().units();
        layOut(*printer);
        // The page is laid out already: CUPS must not shrink it again to its margins.
        // (Qt's CUPS engine takes job options under this property key.)
        const auto cupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
        // It waits, held, until it has reached the scheduler whole (see endDocument).
        printer->printEngine()->setProperty(cupsOptions, QStringList{QStringLiteral("print-scaling"), QStringLiteral("none"),
                                                                     QStringLiteral("job-hold-until"), QStringLiteral("indefinite")});
        printer->setDocName(QString::fromLatin1(programName));
        if (!printer->isValid())
            throw PrintError("the printer is not usable");
        printer_ = std::move(printer);
        return *printer_;
    }

    // The page in the current orientation, its printable area bounded by the destination's
    // minimum margins. Those belong to the paper as it is fed, portrait: on a page turned
    // landscape (a quarter turn anticlockwise onto the paper) they turn with it.
    void layOut(QPrinter &printer)
    {
        const QMarginsF p = portraitMargins_;
        const QMarginsF margins = orientation_ == QPageLayout::Portrait
            ? p
            : QMarginsF(p.bottom(), p.left(), p.top(), p.right());
        if (!printer.setPageSize(pageSize_) || !printer.setPageOrientation(orientation_))
            throw PrintError("the printer does not take the page size");
        const QPageLayout layout(pageSize_, orientation_, margins, marginUnits_);
        printable_ = layout.fullRect(QPageLayout::Point).marginsRemoved(layout.margins(QPageLayout::Point));
    }

    void checkAbandoned() const
    {
        if (abandoned_)
            throw PrintError("nobody waits for the page any more");
    }

    float convert(float length, std::int16_t from, std::int16_t to)
    {
        const int dpi = document().resolution();
        return float(double(length) / perInch(from, dpi) * perInch(to, dpi));
    }

    QPageLayout::Orientation orientation_ = QPageLayout::Portrait; // kept from one print to the next
    QPageSize pageSize_;
    QMarginsF portraitMargins_;
    QPageLayout::Unit marginUnits_ = QPageLayout::Point;
    QRectF printable_; // of the current page, in points from the paper's top-left corner
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::atomic<bool> abandoned_ = false;
    std::time_t started_ = 0;
};

} // namespace

Printer &cupsPrinter()
{
    static CupsPrinter system;
    return system;
}

} // namespace dolls

extern "C" Q_DECL_EXPORT dolls::Printer *dolls_open_printer()
{
    return &dolls::cupsPrinter();
}
