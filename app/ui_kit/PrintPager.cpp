#include "PrintPager.h"

#include "PrintRecording.h"

#include <algorithm>
#include <vector>

namespace {
constexpr qreal tolerance = 1e-6;

using Span = PrintRecording::Span;

using SpanIterator = std::vector<Span>::const_iterator;

// The highest break at or above proposed that cuts no whole-moving item of a page starting at
// top, first being the first item starting below top. Items taller than a page cannot be
// helped and are cut. Every break between a straddling item's top and the proposed one cuts
// that item too, so the break jumps to the highest top among them at once. Only the page's own
// items are read, in order: paging is linear in the items.
qreal breakAbove(SpanIterator first, SpanIterator end, qreal proposed)
{
    qreal cut = proposed;
    for (;;) {
        const auto last =
            std::find_if(first, end, [&cut](const Span &span) { return span.top >= cut - tolerance; });
        const auto straddling =
            std::find_if(first, last, [&cut](const Span &span) { return span.bottom > cut + tolerance; });
        if (straddling == last)
            return cut;
        cut = straddling->top;
    }
}
} // namespace

namespace PrintPager {

QList<PageSlice> paginate(const PrintRecording &recording, qreal pageHeight)
{
    QList<PageSlice> pages;
    // A layout is drawn top down but for the odd heading drawn last: sorted only then.
    std::vector<Span> sorted;
    const std::vector<Span> *spans = &recording.wholeSpans();
    if (!recording.wholeSpansByTop()) {
        sorted = *spans;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Span &a, const Span &b) { return a.top < b.top; });
        spans = &sorted;
    }
    const qreal extent = recording.extent();
    if (pageHeight > 0)
        pages.reserve(static_cast<qsizetype>(extent / pageHeight) + 2);
    qreal top = 0;
    SpanIterator first = spans->begin();
    do {
        first =
            std::find_if(first, spans->end(), [top](const Span &span) { return span.top > top + tolerance; });
        const qreal bottom = breakAbove(first, spans->end(), top + pageHeight);
        pages.append({top, bottom});
        top = bottom;
    } while (top < extent - tolerance && pageHeight > 0);
    return pages;
}

} // namespace PrintPager
