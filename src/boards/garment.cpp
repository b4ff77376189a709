#include "garment.h"

#include <cstdint>

namespace dolls {

Wardrobe::Wardrobe(std::span<const GarmentSpec> items, BoardUnits units) : items_(items), units_(units)
{
    current_.reserve(items.size());
    for (const GarmentSpec &item : items)
        current_.push_back(item.start.toRectF());
}

QRect Wardrobe::pixelRect(int item) const
{
    return twipsToPixels(current_[item]);
}

QRectF Wardrobe::toTwips(const UnitRect &r) const
{
    // The toolkit takes left, width and height as single-precision values and top as a
    // 16-bit integer, then scales them by the board's factors.
    const double x = units_.x, y = units_.y;
    return QRectF(double(float(r.left)) * x, double(std::int16_t(r.top)) * y,
                  double(float(r.width)) * x, double(float(r.height)) * y);
}

bool Wardrobe::apply(int item, const UnitRect &r)
{
    const QRectF target = toTwips(r);
    if (current_[item] == target)
        return false;
    current_[item] = target;
    return true;
}

bool Wardrobe::click(int item)
{
    const GarmentSpec &row = items_[item];
    return apply(item, row.binding == Binding::Normal ? row.putOn : row.takeOff);
}

bool Wardrobe::doubleClick(int item)
{
    const GarmentSpec &row = items_[item];
    return apply(item, row.binding == Binding::Normal ? row.takeOff : row.putOn);
}

bool Wardrobe::isWorn(int item) const
{
    return current_[item] == toTwips(items_[item].putOn);
}

int Wardrobe::itemAt(QPoint pixel) const
{
    for (int i = 0; i < count(); ++i) {
        if (pixelRect(i).contains(pixel))
            return i;
    }
    return -1;
}

} // namespace dolls
