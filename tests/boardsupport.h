#pragma once

// Helpers of the board tests: finding items by name and reaching them with the mouse.

#include "boards/boardwindow.h"
#include "support.h"

namespace dolls::testing {

inline int itemIndex(const Wardrobe &wardrobe, const char *name)
{
    for (int i = 0; i < wardrobe.count(); ++i) {
        if (wardrobe.garment(i).name == QLatin1String(name))
            return i;
    }
    qFatal("no item %s", name);
}

// Where every item of the wardrobe lies now, in item order.
inline QList<QRect> rects(const Wardrobe &wardrobe)
{
    QList<QRect> all;
    for (int i = 0; i < wardrobe.count(); ++i)
        all << wardrobe.rect(i);
    return all;
}

// A pixel where the item is the top-most thing under the pointer, or (-1, -1).
inline QPoint pointOn(const Wardrobe &wardrobe, int item)
{
    const QRect r = wardrobe.rect(item);
    const QPoint centre = r.center();
    if (wardrobe.itemAt(centre) == item)
        return centre;
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        for (int x = r.left(); x <= r.right(); x += 2) {
            if (wardrobe.itemAt({x, y}) == item)
                return {x, y};
        }
    }
    return {-1, -1};
}

// Opens a board on its own, as its menu button would.
inline BoardWindow *openBoard(WindowRegistry &registry, WindowId id)
{
    registry.show(id);
    auto *board = qobject_cast<BoardWindow *>(registry.window(id));
    return board;
}

} // namespace dolls::testing
