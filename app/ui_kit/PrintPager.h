#pragma once

#include <QList>
#include <QRectF>

class PrintRecording;

// One printed page: the band [top, bottom) of the layout, in layout points from its top.
struct PageSlice
{
    qreal top = 0;
    qreal bottom = 0;
    qreal height() const { return bottom - top; }
    // Whether what covers the box is drawn on this page (edges touching the band count).
    bool meets(const QRectF &box) const { return box.bottom() >= top && box.top() <= bottom; }
};

// Cuts a recording into pages of a given height: as many as the drawn extent needs (at least
// one). A text or image that would straddle a page break moves whole to the next page, so
// nothing is clipped or lost; lines and fills simply continue on the next page.
namespace PrintPager {

QList<PageSlice> paginate(const PrintRecording &recording, qreal pageHeight);

} // namespace PrintPager
