#pragma once

#include <QRect>
#include <QRectF>
#include <type_traits>

namespace dolls {

// Window geometry is designed in twips, 1/1440 inch. At the design resolution
// (an 800 x 600 screen at 96 dpi) fifteen twips make one pixel.
inline constexpr int twipsPerPixel = 15;

// Twips to the nearest whole pixel, halves away from zero.
constexpr int twipsToPixels(double twips)
{
    const double pixels = twips / twipsPerPixel;
    const int whole = static_cast<int>(pixels); // towards zero
    const double rest = pixels - whole;         // exact
    return rest >= 0.5 ? whole + 1 : rest <= -0.5 ? whole - 1 : whole;
}

// A rectangle in twips to the pixels it covers at the design resolution.
constexpr QRect twipsToPixels(const QRectF &twips)
{
    return QRect(twipsToPixels(twips.left()), twipsToPixels(twips.top()), twipsToPixels(twips.width()),
                 twipsToPixels(twips.height()));
}

// The units a table rectangle is written in.
namespace unit {
struct Twips; // 1/1440 inch
struct Board; // a board's own, so many twips a unit on each axis
} // namespace unit

// Left, top, width, height in whole numbers of one unit. Rectangles of different units
// are different types, so that one is never taken for the other.
template <typename Unit>
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRectF toRectF() const requires std::is_same_v<Unit, unit::Twips>
    {
        return QRectF(left, top, width, height);
    }
    constexpr QRect toPixels() const requires std::is_same_v<Unit, unit::Twips>
    {
        return twipsToPixels(toRectF());
    }
};

using TwipRect = Rect<unit::Twips>;
using UnitRect = Rect<unit::Board>;

} // namespace dolls
