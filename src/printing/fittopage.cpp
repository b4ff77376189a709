#include "printer.h"

#include <cfenv>

namespace dolls {

namespace {

// Fails where the computation just done raised an invalid operation, a division by zero
// or an overflow; the status is cleared before each computation that is checked.
void arithmeticCheck()
{
    if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW))
        throw PrintError("arithmetic error while fitting the picture to the page");
}

void clearStatus()
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

// Keeps the compiler from folding or moving the checked arithmetic.
double opaque(double value)
{
    volatile double v = value;
    return v;
}

} // namespace

PrintPicture PrintPicture::fromImage(const QImage &image)
{
    PrintPicture picture;
    picture.image = image;
    // dots per metre -> hundredths of a millimetre: pixels * 100000 / dots per metre
    const int dpmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 3780;
    const int dpmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 3780;
    picture.widthHiMetric = std::int32_t(qRound64(image.width() * 100000.0 / dpmX));
    picture.heightHiMetric = std::int32_t(qRound64(image.height() * 100000.0 / dpmY));
    return picture;
}

// Prints the picture as large as the printable area allows with its proportions kept:
// the page is turned to the picture's shape, the two width-to-height ratios are compared,
// and the dimension in which the picture is relatively larger is filled, the other
// following from the picture's ratio. It is painted from the printable area's top-left
// corner. Each division is checked, and a printer failure ends it where it happens.
void PrintPictureToFitPage(Printer &printer, const PrintPicture &picture)
{
    const std::int32_t width = picture.widthHiMetric;
    const std::int32_t height = picture.heightHiMetric;

    // Turn the page to the picture's shape; a square picture prints portrait.
    printer.setOrientation(height >= width ? Orientation::Portrait : Orientation::Landscape);

    // The picture's ratio.
    clearStatus();
    const double pictureRatio = opaque(double(width)) / opaque(double(height));
    arithmeticCheck();

    // The printable area of the turned page, in HiMetric.
    const std::int16_t unit = printer.unit();
    const double printableWidth = printer.convertX(printer.printableWidth(), unit, Unit::HiMetric);
    const double printableHeight = printer.convertY(printer.printableHeight(), unit, Unit::HiMetric);

    // The page's ratio.
    clearStatus();
    const double pageRatio = opaque(printableWidth) / opaque(printableHeight);
    arithmeticCheck();

    // Fill the width where the picture is relatively wider, else the height.
    double printedWidth = 0;
    double printedHeight = 0;
    if (pictureRatio >= pageRatio) {
        printedWidth = printer.convertX(float(printableWidth), Unit::HiMetric, unit);
        clearStatus();
        const float fittedHeight = float(opaque(printableWidth) / opaque(pictureRatio));
        arithmeticCheck();
        printedHeight = printer.convertY(fittedHeight, Unit::HiMetric, unit);
    } else {
        printedHeight = printer.convertY(float(printableHeight), Unit::HiMetric, unit);
        clearStatus();
        const float fittedWidth = float(opaque(printableHeight) * opaque(pictureRatio));
        arithmeticCheck();
        printedWidth = printer.convertX(fittedWidth, Unit::HiMetric, unit);
    }

    // From the top-left corner of the printable area.
    printer.paintPicture(picture, 0, 0, printedWidth, printedHeight);
}

} // namespace dolls
