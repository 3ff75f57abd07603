#include "PrintTable.h"

#include "PrintRecording.h"
#include "PrintView.h"
#include "TextMeasurer.h"

#include <QHash>
#include <QPainterPath>

#include <algorithm>

#include <cmath>
#include <limits>

// Where a walk stands and what it does with what it lays out: measure only (no recording),
// draw every item (recording), lay a paged recording out (layout: spans and bottoms noted there,
// a checkpoint at every break) or draw one page of it (recording and band, from a checkpoint).
struct PrintTable::Cursor
{
    PrintRecording *recording = nullptr;
    PrintRecording *layout = nullptr;
    std::vector<Checkpoint> *checkpoints = nullptr;
    const PageSlice *band = nullptr;
    bool done = false;    // drawing one page: the section after it closed, nothing more meets it
    qreal top = 0;        // where the next line goes
    qreal sectionTop = 0; // where this page's column lines start
    int page = 1;
    float pageHeight = 0;
    QPainterPath lines;
};

// Where a walk goes on after a break: the cursor just past it and the row line drawn next.
struct PrintTable::Checkpoint
{
    qsizetype row = 0;
    qsizetype line = 0;
    bool rule = false; // the break adds a rule when the band is not repeated
    qreal top = 0;
    qreal sectionTop = 0;
    int page = 1;
};

// A row's cell lines, split when a line of it is first drawn.
struct PrintTable::RowLines
{
    bool split = false;
    QList<QStringList> cells;
};

namespace {

// What QString::trimmed().isEmpty() answers, without making the trimmed text.
bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

} // namespace

PrintTableRow PrintTableRow::of(const QStringList &texts, Style style)
{
    PrintTableRow row;
    row.style = style;
    row.cells.reserve(texts.size());
    for (const QString &text : texts)
        row.cells.append(PrintTableCell{text, {}, {}});
    return row;
}

PrintTableRow PrintTableRow::of(std::initializer_list<QString> texts, Style style)
{
    PrintTableRow row;
    row.style = style;
    row.cells.reserve(static_cast<qsizetype>(texts.size()));
    for (const QString &text : texts)
        row.cells.append(PrintTableCell{text, {}, {}});
    return row;
}

PrintTable::PrintTable(const PrintView &view, QList<PrintTableColumn> columns)
    : m_view(view), m_columns(std::move(columns))
{
    m_options.itemFont = view.colDataFont();
    m_options.groupFont = view.colTitleFont();
    m_options.bandFont = view.colTitleFont();
    m_options.groupColor = PrintView::titleColor();
    m_options.bandColor = PrintView::titleColor();
    m_options.ruleColor = PrintView::tableBorderColor();
    m_options.lineHeight = PrintView::rowHeight;
}

PrintTable::Options &PrintTable::options()
{
    forgetLines();
    return m_options;
}

void PrintTable::setColumns(QList<PrintTableColumn> columns)
{
    m_columns = std::move(columns);
    forgetLines();
}

void PrintTable::setRows(QList<PrintTableRow> rows)
{
    m_rows = std::move(rows);
    m_lineCounts.clear();
}

qreal PrintTable::width() const
{
    if (m_options.width > 0)
        return m_options.width;
    qreal sum = 0;
    for (const PrintTableColumn &column : m_columns)
        sum += column.width;
    return sum;
}

qreal PrintTable::columnLeft(qsizetype index) const
{
    qreal left = m_options.left;
    for (qsizetype i = 0; i < index; ++i)
        left += m_columns.at(i).width;
    return left;
}

qreal PrintTable::neededWidth(qsizetype index) const
{
    const TextMeasurer &measurer = m_view.measurer();
    const qreal insets = m_options.textInset + m_options.rightInset;
    qreal widest = measurer.width(m_columns.at(index).title, m_options.bandFont) + insets;
    for (const PrintTableRow &row : m_rows) {
        if (index >= row.cells.size())
            continue;
        const QFont &font =
            row.style == PrintTableRow::Style::Item ? m_options.itemFont : m_options.groupFont;
        widest = std::max(widest, measurer.width(row.cells.at(index).text, font) + insets);
    }
    return widest;
}

void PrintTable::fitColumns(qsizetype giver, qreal giverMinimum)
{
    qreal wanted = 0;
    for (qsizetype index = 0; index < m_columns.size(); ++index) {
        PrintTableColumn &column = m_columns[index];
        if (index == giver || column.wrap)
            continue;
        const qreal needed = std::ceil(neededWidth(index));
        if (needed > column.width) {
            wanted += needed - column.width;
            column.width = needed;
        }
    }
    qreal given = 0;
    if (giver >= 0 && giver < m_columns.size()) {
        PrintTableColumn &giving = m_columns[giver];
        given = std::clamp(giving.width - giverMinimum, qreal(0), wanted);
        giving.width -= given;
    }
    if (m_options.width > 0)
        m_options.width += wanted - given;
    forgetLines();
}

qreal PrintTable::pageBottom(const Cursor &cursor) const
{
    return static_cast<qreal>(cursor.pageHeight * static_cast<float>(cursor.page));
}

void PrintTable::addRule(Cursor &cursor) const
{
    if (cursor.layout) {
        cursor.layout->noteBottom(cursor.top);
        return;
    }
    cursor.lines.moveTo(m_options.left, cursor.top);
    cursor.lines.lineTo(m_options.left + width(), cursor.top);
}

void PrintTable::closeSection(Cursor &cursor) const
{
    if (cursor.layout) {
        cursor.layout->noteBottom(std::max(cursor.sectionTop, cursor.top));
        return;
    }
    QList<qreal> widths;
    for (const PrintTableColumn &column : m_columns)
        widths.append(column.width);
    m_view.addColumnLines(cursor.lines, widths, m_options.left, cursor.sectionTop, cursor.top, width());
}

void PrintTable::bandText(Cursor &cursor, const QString &text, qreal centre, qreal top) const
{
    if (cursor.layout) {
        const qreal bottom = top + m_view.measurer().lineHeight(m_options.bandFont);
        cursor.layout->noteWholeSpan(top, bottom);
        cursor.layout->noteBottom(bottom);
    } else if (cursor.recording) {
        m_view.addTextAt(*cursor.recording, text, m_options.bandFont, m_options.bandTextColor, centre, top,
                         Qt::AlignHCenter);
    }
}

void PrintTable::drawBand(Cursor &cursor) const
{
    const qreal top = cursor.top;
    addRule(cursor);
    const QRectF fill(m_options.left, top, width(), m_options.bandHeight);
    if (cursor.layout)
        cursor.layout->noteBottom(fill.bottom());
    else if (cursor.recording)
        cursor.recording->addFill(fill, m_options.bandColor);
    for (qsizetype index = 0; index < m_columns.size(); ++index) {
        const PrintTableColumn &column = m_columns.at(index);
        bandText(cursor, column.title, columnLeft(index) + column.width / 2, top + m_options.bandTextInset);
    }
    cursor.top = top + m_options.bandHeight;
    addRule(cursor);
}

QList<QStringList> PrintTable::cellLines(const PrintTableRow &row) const
{
    QList<QStringList> lines;
    for (qsizetype index = 0; index < m_columns.size(); ++index) {
        const QString text = index < row.cells.size() ? row.cells.at(index).text : QString();
        const PrintTableColumn &column = m_columns.at(index);
        if (column.wrap && row.style == PrintTableRow::Style::Item)
            lines.append(wrappedLines(index, text));
        else
            lines.append(QStringList{text});
    }
    return lines;
}

qsizetype PrintTable::lineCount(const PrintTableRow &row) const
{
    qsizetype count = 1;
    for (const QStringList &cell : cellLines(row))
        count = std::max(count, cell.size());
    return count;
}

qsizetype PrintTable::lineCount(qsizetype index) const
{
    countLines();
    return m_lineCounts.at(static_cast<size_t>(index)) & ~lineHasBlank;
}

// A wrapping column's texts repeat (names): each distinct one is split once while there are not
// too many of them. Valid until the next text of the column is split.
const QStringList &PrintTable::wrappedLines(qsizetype column, const QString &text) const
{
    constexpr qsizetype remembered = 4096;
    m_splits.resize(static_cast<size_t>(m_columns.size()));
    QHash<QString, QStringList> &split = m_splits[static_cast<size_t>(column)];
    auto found = split.constFind(text);
    if (found == split.constEnd()) {
        if (split.size() >= remembered)
            split.clear();
        found = split.insert(text, m_view.splitRow(text, m_columns.at(column).width - m_options.wrapMargin));
    }
    return *found;
}

void PrintTable::forgetLines()
{
    m_lineCounts.clear();
    m_splits.clear();
}

// Splits every row once, counting its lines.
void PrintTable::countLines() const
{
    const TextMeasurer *measurer = &m_view.measurer();
    if (m_countedWith == measurer && m_lineCounts.size() == static_cast<size_t>(m_rows.size()))
        return;
    if (m_countedWith != measurer)
        m_splits.clear();
    m_countedWith = measurer;
    m_lineCounts.clear();
    m_lineCounts.reserve(static_cast<size_t>(m_rows.size()));
    std::vector<const QStringList *> wrapped;
    const QString none;
    for (const PrintTableRow &row : m_rows) {
        const bool item = row.style == PrintTableRow::Style::Item;
        qsizetype count = 1;
        bool blank = true; // the first line
        wrapped.clear();
        for (qsizetype index = 0; index < m_columns.size(); ++index) {
            const QString &text = index < row.cells.size() ? row.cells.at(index).text : none;
            const PrintTableColumn &column = m_columns.at(index);
            if (!item || !column.wrap) {
                blank = blank && isBlank(text);
                continue;
            }
            const QStringList &lines = wrappedLines(index, text);
            wrapped.push_back(&lines);
            count = std::max(count, lines.size());
            blank = blank && isBlank(lines.first());
        }
        for (qsizetype line = 1; line < count && !blank; ++line)
            blank = std::all_of(wrapped.cbegin(), wrapped.cend(), [line](const QStringList *cell) {
                return line >= cell->size() || isBlank(cell->at(line));
            });
        m_lineCounts.push_back(static_cast<quint32>(count) | (blank ? lineHasBlank : 0));
    }
}

void PrintTable::drawLine(Cursor &cursor, qsizetype index, RowLines &lines, qsizetype line) const
{
    const PrintTableRow &row = m_rows.at(index);
    const bool item = row.style == PrintTableRow::Style::Item;
    const QFont &font = item ? m_options.itemFont : m_options.groupFont;
    const TextMeasurer &measurer = m_view.measurer();
    const qreal height = measurer.lineHeight(font);
    if (cursor.band && !cursor.band->meets(QRectF(m_options.left, cursor.top, 0, height)))
        return;
    // A paged layout notes the line's span without splitting the row, unless one of its lines
    // is blank (and draws no text).
    const bool someBlank = m_lineCounts.at(static_cast<size_t>(index)) & lineHasBlank;
    if (cursor.layout && !someBlank) {
        cursor.layout->noteWholeSpan(cursor.top, cursor.top + height);
        cursor.layout->noteBottom(cursor.top + height);
        return;
    }
    if (!lines.split) {
        lines.cells = cellLines(row);
        lines.split = true;
    }
    for (qsizetype column = 0; column < m_columns.size(); ++column) {
        const QStringList &cell = lines.cells.at(column);
        if (line >= cell.size() || isBlank(cell.at(line)))
            continue;
        if (cursor.layout) {
            cursor.layout->noteWholeSpan(cursor.top, cursor.top + height);
            cursor.layout->noteBottom(cursor.top + height);
            return;
        }
        const PrintTableColumn &columnOf = m_columns.at(column);
        const PrintTableCell *own = column < row.cells.size() ? &row.cells.at(column) : nullptr;
        const Qt::Alignment alignment = own && own->alignment ? own->alignment : columnOf.alignment;
        const QColor color = own && own->color.isValid() ? own->color
                             : item                      ? m_options.itemColor
                                                         : m_options.groupColor;
        const QString &text = cell.at(line);
        const qreal textWidth = measurer.width(text, font);
        const qreal left = columnLeft(column);
        qreal x = left + m_options.textInset;
        if (alignment & Qt::AlignHCenter)
            x = left + columnOf.width / 2 - textWidth / 2;
        else if (alignment & Qt::AlignRight)
            x = left + columnOf.width - m_options.rightInset - textWidth;
        cursor.recording->addText(QRectF(x, cursor.top, textWidth, height), Qt::AlignLeft | Qt::AlignTop,
                                  text, font, color);
    }
}

void PrintTable::checkPage(Cursor &cursor, bool rule, bool force, qsizetype row, qsizetype line) const
{
    const qreal bottom = pageBottom(cursor);
    if (!force && bottom - cursor.top > m_options.breakRoom)
        return;
    closeSection(cursor);
    const qreal next = std::max(cursor.top + m_options.breakAdvance, bottom + m_options.breakClearance);
    if (cursor.band && next > cursor.band->bottom) {
        // Drawing one page: everything after this break lies below it.
        cursor.done = true;
        return;
    }
    ++cursor.page;
    cursor.top = next;
    cursor.sectionTop = cursor.top;
    if (cursor.checkpoints)
        cursor.checkpoints->push_back({row, line, rule, cursor.top, cursor.sectionTop, cursor.page});
    afterBreak(cursor, rule);
}

void PrintTable::afterBreak(Cursor &cursor, bool rule) const
{
    if (m_options.showBand && m_options.repeatBand)
        drawBand(cursor);
    else if (rule)
        addRule(cursor);
}

bool PrintTable::fitsBeforeBreak(const Cursor &cursor, qsizetype lineCount) const
{
    const qreal lastLineTop = cursor.top + static_cast<qreal>(lineCount - 1) * m_options.lineHeight;
    return pageBottom(cursor) - lastLineTop > m_options.breakRoom;
}

PrintTable::Cursor PrintTable::cursorAt(qreal top) const
{
    Cursor cursor;
    cursor.pageHeight = m_view.calculatePrintHeight();
    cursor.page = cursor.pageHeight > 0 ? static_cast<int>(std::floor(top / cursor.pageHeight)) + 1 : 1;
    cursor.top = top;
    cursor.sectionTop = top;
    if (cursor.pageHeight <= m_options.breakRoom + m_options.lineHeight)
        cursor.pageHeight = std::numeric_limits<float>::max(); // no room for any row: one long page
    return cursor;
}

void PrintTable::walkRows(Cursor &cursor, qsizetype firstRow, qsizetype firstLine, bool resumed) const
{
    countLines();
    const qreal pageRoom =
        static_cast<qreal>(cursor.pageHeight) - m_options.breakRoom - m_options.breakClearance;
    for (qsizetype index = firstRow; index < m_rows.size(); ++index) {
        const qsizetype count = lineCount(index);
        const bool resumedHere = resumed && index == firstRow;
        const qsizetype first = resumedHere ? firstLine : 0;
        if (!resumedHere) {
            // A row kept whole starts on the next page when it fits there but not here.
            const bool moveWhole = m_options.keepRowsWhole && count > 1 &&
                                   static_cast<qreal>(count) * m_options.lineHeight < pageRoom &&
                                   !fitsBeforeBreak(cursor, count);
            checkPage(cursor, true, moveWhole, index, 0);
        }
        RowLines lines;
        for (qsizetype line = first; line < count && !cursor.done; ++line) {
            if (line > first)
                checkPage(cursor, false, false, index, line);
            if (cursor.done)
                break;
            if (cursor.recording || cursor.layout)
                drawLine(cursor, index, lines, line);
            cursor.top += m_options.lineHeight;
        }
        if (cursor.done)
            return;
        addRule(cursor);
    }
}

void PrintTable::finish(Cursor &cursor) const
{
    if (!cursor.done)
        closeSection(cursor);
    if (cursor.recording)
        cursor.recording->addPath(cursor.lines, m_options.ruleColor, m_options.ruleWidth);
}

qreal PrintTable::walk(Cursor &cursor) const
{
    if (m_options.showBand)
        drawBand(cursor);
    walkRows(cursor, 0, 0, false);
    finish(cursor);
    return cursor.top;
}

qreal PrintTable::bottom(qreal top) const
{
    Cursor cursor = cursorAt(top);
    return walk(cursor);
}

qreal PrintTable::draw(PrintRecording &recording, qreal top) const
{
    Cursor cursor = cursorAt(top);
    if (!recording.isPaged()) {
        cursor.recording = &recording;
        return walk(cursor);
    }
    // Laid out once: the breaks are where a page's drawing resumes.
    std::vector<Checkpoint> checkpoints;
    cursor.layout = &recording;
    cursor.checkpoints = &checkpoints;
    const qreal tableBottom = walk(cursor);
    recording.addPart(
        [this, top, checkpoints = std::move(checkpoints)](PrintRecording &page, const PageSlice &slice) {
            drawPage(page, slice, top, checkpoints);
        });
    return tableBottom;
}

bool PrintTable::endsAboveItsBreaks() const
{
    const TextMeasurer &measurer = m_view.measurer();
    const qreal reach = m_options.lineHeight + m_options.breakAdvance;
    return std::max(measurer.lineHeight(m_options.itemFont), measurer.lineHeight(m_options.groupFont)) <
               reach &&
           m_options.bandTextInset + measurer.lineHeight(m_options.bandFont) <
               m_options.bandHeight + m_options.breakAdvance;
}

// From the last break above the page (one more back when a line's text could reach past the
// start of the section after it), down to the first break whose next section starts below the
// page.
void PrintTable::drawPage(PrintRecording &page, const PageSlice &slice, qreal top,
                          const std::vector<Checkpoint> &checkpoints) const
{
    Cursor cursor = cursorAt(top);
    cursor.recording = &page;
    cursor.band = &slice;
    const auto above = std::upper_bound(
        checkpoints.begin(), checkpoints.end(), slice.top,
        [](qreal pageTop, const Checkpoint &checkpoint) { return pageTop < checkpoint.top; });
    const qsizetype back = endsAboveItsBreaks() ? 1 : 2;
    if (above - checkpoints.begin() < back) {
        walk(cursor);
        return;
    }
    const Checkpoint &from = *(above - back);
    cursor.top = from.top;
    cursor.sectionTop = from.sectionTop;
    cursor.page = from.page;
    afterBreak(cursor, from.rule);
    walkRows(cursor, from.row, from.line, true);
    finish(cursor);
}
