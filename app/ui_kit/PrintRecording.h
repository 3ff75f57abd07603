#pragma once

#include "PrintItem.h"
#include "PrintPager.h"

#include <QList>

#include <functional>
#include <vector>

class QPainterPath;

// What a layout pass draws, in order, in distance-from-top coordinates.
//
// A recording made to be paged (Mode::Paged, what a print run makes) keeps the long parts of a
// layout, a table's rows, as parts drawn for one page at a time: the layout pass notes only
// where their whole-moving items start and end (what the pager reads) and how far they reach,
// and onPage(page) draws the part for the page asked; a part draws from its layout, which must
// outlive the recording. A whole recording (the default, what tests read) holds every item.
class PrintRecording
{
public:
    enum class Mode { Whole, Paged };

    explicit PrintRecording(Mode mode = Mode::Whole) : m_mode(mode) {}

    bool isPaged() const { return m_mode == Mode::Paged; }

    void addText(const QRectF &box, int alignment, const QString &text, const QFont &font,
                 const QColor &color);
    void addLine(const QLineF &line, const QColor &color, qreal lineWidth);
    // Every straight segment of the path as a line.
    void addPath(const QPainterPath &path, const QColor &color, qreal lineWidth);
    void addFill(const QRectF &rect, const QColor &color);
    void addImage(const QRectF &rect, const QImage &image);
    // A closed path filled with the colour, kept whole on one page.
    void addShape(const QPainterPath &path, const QColor &color);

    // What a part draws for one page: at least every item that meets the page (more does no
    // harm: onPage keeps only those), into a whole recording.
    using PartDrawing = std::function<void(PrintRecording &page, const PageSlice &slice)>;
    // A part of a paged recording, drawn here in the order of items. Its layout pass notes the
    // spans of its whole-moving items (noteWholeSpan) and the bottom of every item (noteBottom)
    // as it lays them out.
    void addPart(PartDrawing draw);
    void noteWholeSpan(qreal top, qreal bottom);
    void noteBottom(qreal bottom);

    const QList<PrintItem> &items() const { return m_items; }
    // The bottom of the lowest item: what gets paged.
    qreal extent() const { return m_extent; }
    // Where the items that move whole across a page break (texts, images, shapes) start and end,
    // in drawing order: kept apart, small, so that paging a long layout reads only these.
    struct Span
    {
        qreal top = 0;
        qreal bottom = 0;
    };
    const std::vector<Span> &wholeSpans() const { return m_wholeSpans; }
    // Whether no whole item starts above one drawn before it (a layout drawn top down).
    bool wholeSpansByTop() const { return m_wholeSpansByTop; }
    // The texts in drawing order, for tests and checks.
    QStringList texts() const;

    // The items that meet the page, in drawing order, as a whole recording: the recorded ones
    // (their indexes, in order, when already found; else every item is looked at) and what the
    // parts draw for the page.
    PrintRecording onPage(const PageSlice &page) const;
    PrintRecording onPage(const PageSlice &page, const QList<qsizetype> &meetingItems) const;

private:
    struct Part
    {
        qsizetype position = 0; // drawn before the item of this index
        PartDrawing draw;
    };

    void add(PrintItem item);
    void addPartItems(const Part &part, const PageSlice &page, PrintRecording &into) const;

    Mode m_mode;
    QList<PrintItem> m_items;
    std::vector<Part> m_parts;
    std::vector<Span> m_wholeSpans;
    bool m_wholeSpansByTop = true;
    qreal m_extent = 0;
};
