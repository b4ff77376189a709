#pragma once

// The printer as the sheets see it: one call that puts a picture on a page of its own and
// hands it over, and the page placement that the call follows. The system's printer lives in
// a module of its own (dolls-printer), a Qt plugin of this interface.

#include <QPageLayout>
#include <QRect>
#include <QString>
#include <QtPlugin>
#include <functional>

namespace dolls {

// A picture to print: its file, and where it has one, the same drawing as an SVG file, which
// the printer draws instead, at its own resolution.
struct PrintPicture {
    QString picture;
    QString vector;
};

class Printer
{
public:
    virtual ~Printer() = default;

    // Prints the picture as one document of one page, placed as `placePicture` says, and
    // hands it to the printer. Runs off the GUI thread. Returns what went wrong, or an
    // empty string once the page is with the printer. Once `abandoned` says so, nobody waits
    // for the page any more: nothing of it may print, and what was handed over is cancelled.
    virtual QString print(const PrintPicture &picture, const std::function<bool()> &abandoned) = 0;
};

// Where a picture goes on the page: the page turned to the picture's shape (a square picture
// prints portrait), and the picture as large as the printable area allows, its proportions
// kept, from the area's top-left corner. The paper's minimum margins are given as it is fed,
// portrait; a landscape page is the paper turned a quarter anticlockwise, and they turn with
// it. The rectangle is in device pixels at `resolution` from the paper's corner; it is empty
// when the picture or the printable area is.
struct PagePlacement {
    QPageLayout layout;
    QRect target;
};
PagePlacement placePicture(QSize picture, const QPageSize &paper, const QMarginsF &portraitMargins,
                       QPageLayout::Unit marginUnits, int resolution);

} // namespace dolls

#define DOLLS_PRINTER_IID "org.dressingupdolls.Printer/1"
Q_DECLARE_INTERFACE(dolls::Printer, DOLLS_PRINTER_IID)
