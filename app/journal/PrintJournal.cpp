#include "PrintJournal.h"

#include "DocumentModel.h"
#include "TextMeasurer.h"

#include <Formatting.h>

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <numeric>

namespace {
enum class Placement { Centred, Left, Right };

struct Column
{
    qreal width;
    Placement placement; // left-placed texts wrap inside their column
    const char *identifier;
};

constexpr std::array<Column, 9> columns{{{45, Placement::Centred, "date"},
                                         {40, Placement::Centred, "confirmed"},
                                         {150, Placement::Left, "journalName"},
                                         {60, Placement::Right, "sum"},
                                         {90, Placement::Left, "contragent"},
                                         {80, Placement::Left, "stockFrom"},
                                         {80, Placement::Left, "stockTo"},
                                         {75, Placement::Left, "manager"},
                                         {130, Placement::Left, "comment"}}};

constexpr qreal tableLeft = 1;
constexpr qreal textInset = 3;
constexpr qreal sumInset = 2;
constexpr qreal wrapMargin = 4;
constexpr qreal bandHeight = 15;
constexpr qreal titleInset = 2;
constexpr qreal headingGap = 30;
constexpr qreal periodGap = 40;
constexpr qreal tableGap = 45;
constexpr qreal headingRight = 10;
constexpr qreal periodRight = 12;
constexpr qreal reservedGap = 40;
constexpr qreal lineWidth = 0.2;
// Pages are drawn with a point of slack around them so that a rule on a break shows on both:
// the table goes on further below the break than that.
constexpr qreal breakClearance = 2;

qreal columnLeft(std::size_t index)
{
    qreal left = tableLeft;
    for (std::size_t i = 0; i < index; ++i)
        left += columns.at(i).width;
    return left;
}

// Where a text of the given width starts in its column.
qreal textX(std::size_t index, qreal textWidth)
{
    const Column &column = columns.at(index);
    const qreal left = columnLeft(index);
    switch (column.placement) {
    case Placement::Centred:
        return left + column.width / 2 - textWidth / 2;
    case Placement::Right:
        return left + column.width - sumInset - textWidth;
    case Placement::Left:
        break;
    }
    return left + textInset;
}

QList<qreal> columnWidths()
{
    QList<qreal> widths;
    for (const Column &column : columns)
        widths.append(column.width);
    return widths;
}
} // namespace

struct PrintJournal::Cursor
{
    qreal top = 0;        // where the next text line goes
    qreal sectionTop = 0; // where this page's column lines start
    int page = 1;
    float pageHeight = 0;
    QPainterPath lines;
};

PrintJournal::PrintJournal(const QSizeF &size, QObject *parent)
    : PrintView(size, parent), m_titles{tr("Date"), tr("Conf."),        tr("Document"),
                                        tr("Sum"),  tr("Counterparty"), tr("From"),
                                        tr("To"),   tr("Manager"),      tr("Comment")}
{}

void PrintJournal::insertRows(const QList<const DocumentModel *> &documents)
{
    setData();
    m_rows = documents;
    const QList<qsizetype> counts = lineCounts();
    const qreal reserved = reservedGap + heightOfLines(counts) + delta();
    // Page breaks add to the drawn table: the frame covers whichever is taller.
    setSize(QSizeF(size().width(), std::max(reserved, drawnTableBottom(counts))));
}

QList<QStringList> PrintJournal::cellLines(const DocumentModel &document) const
{
    QList<QStringList> cells;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const Column &column = columns.at(index);
        const QString identifier = QString::fromLatin1(column.identifier);
        if (column.placement == Placement::Left) {
            cells.append(
                splitRow(document.valueForIdentifier(identifier).toString(), column.width - wrapMargin));
        } else if (identifier == QLatin1String("date")) {
            const QVariant date = document.valueForIdentifier(identifier);
            cells.append(QStringList{date.typeId() == QMetaType::QDateTime
                                         ? Formatting::shortDateText(date.toDateTime())
                                         : QString()});
        } else if (identifier == QLatin1String("confirmed")) {
            cells.append(QStringList{document.confirmed() ? tr("yes") : tr("no")});
        } else {
            // The document's own number, formatted once: never a text read back.
            cells.append(QStringList{Formatting::amountText(document.innerDocSum())});
        }
    }
    return cells;
}

qsizetype PrintJournal::lineCount(const QList<QStringList> &cells)
{
    qsizetype count = 1;
    for (const QStringList &lines : cells)
        count = std::max(count, lines.size());
    return count;
}

QList<qsizetype> PrintJournal::lineCounts() const
{
    QList<qsizetype> counts;
    for (const DocumentModel *document : m_rows)
        counts.append(lineCount(cellLines(*document)));
    return counts;
}

double PrintJournal::heightOfLines(const QList<qsizetype> &counts)
{
    const qsizetype lines = std::accumulate(counts.cbegin(), counts.cend(), qsizetype(0));
    return static_cast<double>(lines + 1) * (rowHeight + 1);
}

double PrintJournal::calculateTableHeight() const
{
    return heightOfLines(lineCounts());
}

void PrintJournal::drawContent(PrintRecording &recording)
{
    printLogo(recording);
    drawHeading(recording);
    drawTable(recording);
}

void PrintJournal::drawHeading(PrintRecording &recording) const
{
    const qreal width = size().width();
    addTextAt(recording, title(), titleFont(), titleColor(), width - headingRight,
              headingGap + delta() - measurer().lineHeight(titleFont()), Qt::AlignRight);
    // Without both ends of the period there is no period to print.
    if (!m_start.isValid() || !m_finish.isValid())
        return;
    const QString period = tr("Period From: ") + Formatting::shortDateText(m_start) + tr(" To:") +
                           Formatting::shortDateText(m_finish);
    addTextAt(recording, period, colDataFont(), Qt::black, width - periodRight,
              periodGap + delta() - measurer().lineHeight(colDataFont()), Qt::AlignRight);
}

void PrintJournal::addRule(QPainterPath &path, qreal top) const
{
    path.moveTo(tableLeft, top);
    path.lineTo(tableLeft + tableWidth(), top);
}

void PrintJournal::drawTitleRow(PrintRecording &recording, Cursor &cursor) const
{
    const qreal top = cursor.top;
    recording.addFill(QRectF(tableLeft, top, tableWidth(), bandHeight), titleColor());
    addRule(cursor.lines, top);
    for (std::size_t index = 0; index < columns.size(); ++index)
        addTextAt(recording, m_titles.at(static_cast<qsizetype>(index)), colTitleFont(), Qt::white,
                  columnLeft(index) + columns.at(index).width / 2, top + titleInset, Qt::AlignHCenter);
    cursor.top = top + bandHeight;
    cursor.sectionTop = top;
    addRule(cursor.lines, cursor.top);
}

void PrintJournal::drawLine(PrintRecording &recording, const QList<QStringList> &cells, qsizetype line,
                            qreal top) const
{
    const qreal height = measurer().lineHeight(colDataFont());
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const QStringList &lines = cells.at(static_cast<qsizetype>(index));
        if (line >= lines.size() || lines.at(line).trimmed().isEmpty())
            continue;
        const QString &text = lines.at(line);
        const qreal width = measurer().width(text, colDataFont());
        recording.addText(QRectF(textX(index, width), top, width, height), Qt::AlignLeft | Qt::AlignTop, text,
                          colDataFont(), Qt::black);
    }
}

void PrintJournal::checkPage(Cursor &cursor, bool rule) const
{
    const auto pageBottom = static_cast<qreal>(cursor.pageHeight * static_cast<float>(cursor.page));
    if (pageBottom - cursor.top > rowHeight + 1)
        return;
    addColumnLines(cursor.lines, columnWidths(), tableLeft, cursor.sectionTop, cursor.top, tableWidth());
    ++cursor.page;
    cursor.top = std::max(cursor.top + rowHeight + 1, pageBottom + breakClearance);
    cursor.sectionTop = cursor.top;
    if (rule)
        addRule(cursor.lines, cursor.top);
}

void PrintJournal::drawRow(PrintRecording &recording, Cursor &cursor, const DocumentModel &document) const
{
    const QList<QStringList> cells = cellLines(document);
    walkRow(cursor, lineCount(cells),
            [&](qsizetype line, qreal top) { drawLine(recording, cells, line, top); });
}

void PrintJournal::walkRow(Cursor &cursor, qsizetype count,
                           const std::function<void(qsizetype, qreal)> &drawLineAt) const
{
    for (qsizetype line = 0; line < count; ++line) {
        // A row that goes on past a page break continues without a rule above it.
        if (line > 0)
            checkPage(cursor, false);
        if (drawLineAt)
            drawLineAt(line, cursor.top);
        cursor.top += rowHeight;
        const bool ended = line + 1 == count;
        if (ended)
            addRule(cursor.lines, cursor.top);
        checkPage(cursor, ended);
    }
}

PrintJournal::Cursor PrintJournal::tableCursor() const
{
    Cursor cursor;
    cursor.pageHeight = calculatePrintHeight();
    cursor.top = delta() + tableGap;
    cursor.sectionTop = cursor.top;
    return cursor;
}

qreal PrintJournal::drawnTableBottom(const QList<qsizetype> &counts) const
{
    Cursor cursor = tableCursor();
    cursor.top += bandHeight;
    for (qsizetype count : counts)
        walkRow(cursor, count, {});
    return cursor.top;
}

void PrintJournal::drawTable(PrintRecording &recording) const
{
    Cursor cursor = tableCursor();
    drawTitleRow(recording, cursor);
    for (const DocumentModel *document : m_rows)
        drawRow(recording, cursor, *document);
    addColumnLines(cursor.lines, columnWidths(), tableLeft, cursor.sectionTop, cursor.top, tableWidth());
    recording.addPath(cursor.lines, tableBorderColor(), lineWidth);
}
