/*
 * Works out the turned page layout and the target rectangle for a picture, in pixels at the
 * printer's resolution.
 */
#include "printer.h"

namespace dolls {

PagePlacement placePicture(QSize picture, const QPageSize &paper, const QMarginsF &portraitMargins,
                       QPageLayout::Unit marginUnits, int resolution)
{
    const bool portrait = picture.height() >= picture.width();
    const QMarginsF &m = portraitMargins;
    // QMarginsF takes left, top, right, bottom, so portrait margins of left 10, top 20, right 30,
    // bottom 40 become landscape left 40, top 10, right 20, bottom 30.
    const QPageLayout layout = portrait
        ? QPageLayout(paper, QPageLayout::Portrait, m, marginUnits)
        : QPageLayout(paper, QPageLayout::Landscape, QMarginsF(m.bottom(), m.left(), m.top(), m.right()), marginUnits);
    const QRect area = layout.paintRectPixels(resolution);
    if (picture.isEmpty() || area.isEmpty())
        return {layout, {}};
    return {layout, QRect(area.topLeft(), picture.scaled(area.size(), Qt::KeepAspectRatio))};
}

} // namespace dolls
