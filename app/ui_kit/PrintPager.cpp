#include "PrintPager.h"

#include "PrintRecording.h"

namespace {
constexpr qreal tolerance = 1e-6;

// The highest break at or above proposed that cuts no whole-moving item of a page starting at
// top. Items taller than a page cannot be helped and are cut.
qreal breakAbove(const PrintRecording &recording, qreal top, qreal proposed)
{
    qreal cut = proposed;
    bool moved = true;
    while (moved) {
        moved = false;
        for (const PrintItem &item : recording.items()) {
            if (item.isBreakable())
                continue;
            const bool straddles = item.box.top() < cut - tolerance && item.box.bottom() > cut + tolerance;
            if (straddles && item.box.top() > top + tolerance) {
                cut = item.box.top();
                moved = true;
            }
        }
    }
    return cut;
}
} // namespace

namespace PrintPager {

QList<PageSlice> paginate(const PrintRecording &recording, qreal pageHeight)
{
    QList<PageSlice> pages;
    const qreal extent = recording.extent();
    qreal top = 0;
    do {
        const qreal bottom = breakAbove(recording, top, top + pageHeight);
        pages.append({top, bottom});
        top = bottom;
    } while (top < extent - tolerance && pageHeight > 0);
    return pages;
}

} // namespace PrintPager
