#pragma once

#include <QRect>
#include <QtGlobal>

namespace dolls {

// Window geometry is designed in twips, 1/1440 inch. At the design resolution
// (an 800 x 600 screen at 96 dpi) fifteen twips make one pixel.
inline constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(double twips) { return static_cast<int>(twips / twipsPerPixel + (twips < 0 ? -0.5 : 0.5)); }

// Left, top, width, height in twips.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRect toPixels() const
    {
        return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    }
};

} // namespace dolls
