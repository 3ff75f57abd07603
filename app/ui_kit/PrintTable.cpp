#include "PrintTable.h"

#include "PrintRecording.h"
#include "PrintView.h"
#include "TextMeasurer.h"

#include <QPainterPath>

#include <algorithm>

#include <cmath>
#include <limits>

struct PrintTable::Cursor
{
    PrintRecording *recording = nullptr;
    qreal top = 0;        // where the next line goes
    qreal sectionTop = 0; // where this page's column lines start
    int page = 1;
    float pageHeight = 0;
    QPainterPath lines;
};

PrintTableRow PrintTableRow::of(const QStringList &texts, Style style)
{
    PrintTableRow row;
    row.style = style;
    row.cells.reserve(texts.size());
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
}

qreal PrintTable::pageBottom(const Cursor &cursor) const
{
    return static_cast<qreal>(cursor.pageHeight * static_cast<float>(cursor.page));
}

void PrintTable::addRule(Cursor &cursor) const
{
    cursor.lines.moveTo(m_options.left, cursor.top);
    cursor.lines.lineTo(m_options.left + width(), cursor.top);
}

void PrintTable::closeSection(Cursor &cursor) const
{
    QList<qreal> widths;
    for (const PrintTableColumn &column : m_columns)
        widths.append(column.width);
    m_view.addColumnLines(cursor.lines, widths, m_options.left, cursor.sectionTop, cursor.top, width());
}

void PrintTable::drawBand(Cursor &cursor) const
{
    const qreal top = cursor.top;
    addRule(cursor);
    if (cursor.recording) {
        cursor.recording->addFill(QRectF(m_options.left, top, width(), m_options.bandHeight),
                                  m_options.bandColor);
        for (qsizetype index = 0; index < m_columns.size(); ++index) {
            const PrintTableColumn &column = m_columns.at(index);
            m_view.addTextAt(*cursor.recording, column.title, m_options.bandFont, m_options.bandTextColor,
                             columnLeft(index) + column.width / 2, top + m_options.bandTextInset,
                             Qt::AlignHCenter);
        }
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
            lines.append(m_view.splitRow(text, column.width - m_options.wrapMargin));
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

void PrintTable::drawLine(Cursor &cursor, const PrintTableRow &row, const QList<QStringList> &lines,
                          qsizetype line) const
{
    const bool item = row.style == PrintTableRow::Style::Item;
    const QFont &font = item ? m_options.itemFont : m_options.groupFont;
    const TextMeasurer &measurer = m_view.measurer();
    for (qsizetype index = 0; index < m_columns.size(); ++index) {
        const QStringList &cell = lines.at(index);
        if (line >= cell.size() || cell.at(line).trimmed().isEmpty())
            continue;
        const PrintTableColumn &column = m_columns.at(index);
        const PrintTableCell *own = index < row.cells.size() ? &row.cells.at(index) : nullptr;
        const Qt::Alignment alignment = own && own->alignment ? own->alignment : column.alignment;
        const QColor color = own && own->color.isValid() ? own->color
                             : item                      ? m_options.itemColor
                                                         : m_options.groupColor;
        const QString &text = cell.at(line);
        const qreal textWidth = measurer.width(text, font);
        const qreal left = columnLeft(index);
        qreal x = left + m_options.textInset;
        if (alignment & Qt::AlignHCenter)
            x = left + column.width / 2 - textWidth / 2;
        else if (alignment & Qt::AlignRight)
            x = left + column.width - m_options.rightInset - textWidth;
        cursor.recording->addText(QRectF(x, cursor.top, textWidth, measurer.lineHeight(font)),
                                  Qt::AlignLeft | Qt::AlignTop, text, font, color);
    }
}

void PrintTable::checkPage(Cursor &cursor, bool rule, bool force) const
{
    const qreal bottom = pageBottom(cursor);
    if (!force && bottom - cursor.top > m_options.breakRoom)
        return;
    closeSection(cursor);
    ++cursor.page;
    cursor.top = std::max(cursor.top + m_options.breakAdvance, bottom + m_options.breakClearance);
    cursor.sectionTop = cursor.top;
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

qreal PrintTable::walk(qreal top, PrintRecording *recording) const
{
    Cursor cursor;
    cursor.recording = recording;
    cursor.pageHeight = m_view.calculatePrintHeight();
    cursor.page = cursor.pageHeight > 0 ? static_cast<int>(std::floor(top / cursor.pageHeight)) + 1 : 1;
    cursor.top = top;
    cursor.sectionTop = top;
    if (cursor.pageHeight <= m_options.breakRoom + m_options.lineHeight)
        cursor.pageHeight = std::numeric_limits<float>::max(); // no room for any row: one long page
    if (m_options.showBand)
        drawBand(cursor);
    const qreal pageRoom =
        static_cast<qreal>(cursor.pageHeight) - m_options.breakRoom - m_options.breakClearance;
    for (const PrintTableRow &row : m_rows) {
        const QList<QStringList> lines = cellLines(row);
        qsizetype count = 1;
        for (const QStringList &cell : lines)
            count = std::max(count, cell.size());
        // A row kept whole starts on the next page when it fits there but not here.
        const bool moveWhole = m_options.keepRowsWhole && count > 1 &&
                               static_cast<qreal>(count) * m_options.lineHeight < pageRoom &&
                               !fitsBeforeBreak(cursor, count);
        checkPage(cursor, true, moveWhole);
        for (qsizetype line = 0; line < count; ++line) {
            if (line > 0)
                checkPage(cursor, false);
            if (recording)
                drawLine(cursor, row, lines, line);
            cursor.top += m_options.lineHeight;
        }
        addRule(cursor);
    }
    closeSection(cursor);
    if (recording)
        recording->addPath(cursor.lines, m_options.ruleColor, m_options.ruleWidth);
    return cursor.top;
}
