#pragma once

// A printer for the tests: a page of a given printable size (in twips, portrait; turned
// with the orientation), every call recorded, and any facility made to fail on demand.

#include "printing/printer.h"

#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace dolls::testing {

// What a test sets and reads of the fake printer, as a new one has it.
struct FakePrinterState {
    double portraitWidth = 11000;  // printable area of the portrait page, twips
    double portraitHeight = 15000;
    QString failAt;                // the facility that throws, by name, if any
    QString hangAt;                // the facility that hangs until release(), by name, if any
    std::int16_t orientation = Orientation::Portrait;
    QStringList calls;
    struct Paint {
        float left, top;
        double width, height;
    };
    QList<Paint> paints;           // of the open document
    int documentsEnded = 0;
    int pagesPrinted = 0;          // pages of all ended documents
    int lastDocumentPaints = 0;    // pictures on the page of the last ended document
    int cancels = 0;
};

class FakePrinter : public Printer, public FakePrinterState
{
public:
    std::atomic<bool> abandoned = false;
    std::atomic<int> runsEnded = 0; // documents ended or cancelled, as the printing thread left them

    // Back to what a new printer has: every setting and record, and no hang.
    void reset()
    {
        static_cast<FakePrinterState &>(*this) = FakePrinterState{};
        abandoned = false;
        runsEnded = 0;
        const std::lock_guard lock(gate);
        released = false;
    }

    // Lets a hung facility return.
    void release()
    {
        const std::lock_guard lock(gate);
        released = true;
        opened.notify_all();
    }

    void setOrientation(std::int16_t o) override
    {
        step("setOrientation");
        orientation = o;
    }
    float printableWidth() override
    {
        step("printableWidth");
        return float(orientation == Orientation::Portrait ? portraitWidth : portraitHeight);
    }
    float printableHeight() override
    {
        step("printableHeight");
        return float(orientation == Orientation::Portrait ? portraitHeight : portraitWidth);
    }
    std::int16_t unit() override
    {
        step("unit");
        return Unit::Twip;
    }
    float convertX(float length, std::int16_t from, std::int16_t to) override
    {
        step("convertX");
        return convert(length, from, to);
    }
    float convertY(float length, std::int16_t from, std::int16_t to) override
    {
        step("convertY");
        return convert(length, from, to);
    }
    void paintPicture(const PrintPicture &, float left, float top, double width, double height) override
    {
        step("paintPicture");
        paints << Paint{left, top, width, height};
    }
    void endDocument() override
    {
        step("endDocument");
        ++documentsEnded;
        pagesPrinted += paints.isEmpty() ? 0 : 1;
        lastDocumentPaints = int(paints.size());
        paints.clear();
        ++runsEnded;
    }
    void cancelDocument() override
    {
        calls << "cancelDocument";
        ++cancels;
        paints.clear();
        abandoned = false;
        ++runsEnded;
    }
    void abandon() override { abandoned = true; }

private:
    void step(const char *name)
    {
        calls << name;
        if (hangAt == QLatin1String(name)) {
            std::unique_lock lock(gate);
            opened.wait(lock, [this] { return released; });
        }
        if (abandoned)
            throw PrintError("abandoned");
        if (failAt == QLatin1String(name))
            throw PrintError(std::string("fake failure in ") + name);
    }

    std::mutex gate;
    std::condition_variable opened;
    bool released = false;

    static float convert(float length, std::int16_t from, std::int16_t to)
    {
        auto perInch = [](std::int16_t unit) { return unit == Unit::Twip ? 1440.0 : unit == Unit::HiMetric ? 2540.0 : 0.0; };
        return float(double(length) / perInch(from) * perInch(to));
    }
};

} // namespace dolls::testing
