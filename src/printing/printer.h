#pragma once

// The default printer as the printing code sees it: just the facilities that fitting a
// picture to the page and ending the document need. Every facility reports a failure by
// throwing PrintError.

#include <QImage>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace dolls {

// A failure of the printer, or of the arithmetic of fitting a picture to it.
class PrintError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Coordinate unit codes of the printer.
namespace Unit {
inline constexpr std::int16_t Twip = 1;
inline constexpr std::int16_t Point = 2;
inline constexpr std::int16_t Pixel = 3;
inline constexpr std::int16_t Inch = 5;
inline constexpr std::int16_t Millimetre = 6;
inline constexpr std::int16_t Centimetre = 7;
inline constexpr std::int16_t HiMetric = 8; // hundredths of a millimetre
} // namespace Unit

// Page orientation codes.
namespace Orientation {
inline constexpr std::int16_t Portrait = 1;
inline constexpr std::int16_t Landscape = 2;
} // namespace Orientation

// A picture as the printer paints it: the image and its natural size in HiMetric, and
// where it has one, the same drawing as an SVG resource. The printer draws that instead of
// the image, at its own resolution; it is read only then.
struct PrintPicture {
    QImage image;
    QString vector;
    std::int32_t widthHiMetric = 0;
    std::int32_t heightHiMetric = 0;

    // The natural size that the image's own resolution gives it.
    static PrintPicture fromImage(const QImage &image);
};

class Printer
{
public:
    virtual ~Printer() = default;

    virtual void setOrientation(std::int16_t orientation) = 0;
    // The printable area of the current page, in the current unit.
    virtual float printableWidth() = 0;
    virtual float printableHeight() = 0;
    virtual std::int16_t unit() = 0;
    virtual float convertX(float length, std::int16_t from, std::int16_t to) = 0;
    virtual float convertY(float length, std::int16_t from, std::int16_t to) = 0;
    // Paints the whole picture with its top-left corner at (left, top) of the printable
    // area; the first output opens the document and its page.
    virtual void paintPicture(const PrintPicture &picture, float left, float top, double width, double height) = 0;
    // Sends the open document to the printer.
    virtual void endDocument() = 0;
    // Throws away whatever the open document holds, if there is one.
    virtual void cancelDocument() = 0;
    // Called from another thread when nobody waits for the document any more: from then on
    // nothing of it may print, and whatever of it was already handed over is cancelled. The
    // facilities still running fail as soon as they return.
    virtual void abandon() = 0;
};

// Puts the picture on the current page of the printer, turned to its shape and as large as
// the printable area allows, at the area's top-left corner. Throws PrintError.
void PrintPictureToFitPage(Printer &printer, const PrintPicture &picture);

} // namespace dolls
