/*
 * Tracks each garment's current rectangle, starting at its start rectangle. Click and double click
 * set it to the put-on or take-off rectangle according to the row's binding.
 */
#include "garment.h"

namespace dolls {

Wardrobe::Wardrobe(std::span<const GarmentRow> items) : items_(items)
{
    current_.reserve(items.size());
    for (const GarmentRow &item : items)
        current_.push_back(item.start);
}

bool Wardrobe::apply(int item, const QRect &r)
{
    if (current_[item] == r)
        return false;
    current_[item] = r;
    return true;
}

bool Wardrobe::click(int item)
{
    const GarmentRow &row = items_[item];
    // A Normal binding puts on with a click and takes off with a double click; any other binding
    // swaps them.
    return apply(item, row.binding == Binding::Normal ? row.putOn : row.takeOff);
}

bool Wardrobe::doubleClick(int item)
{
    const GarmentRow &row = items_[item];
    return apply(item, row.binding == Binding::Normal ? row.takeOff : row.putOn);
}

bool Wardrobe::isWorn(int item) const
{
    return current_[item] == items_[item].putOn;
}

int Wardrobe::itemAt(QPoint pixel) const
{
    for (int i = 0; i < count(); ++i) {
        // The lowest index is tested first, so the top-most of several overlapping items wins.
        if (current_[i].contains(pixel))
            return i;
    }
    return -1;
}

} // namespace dolls
