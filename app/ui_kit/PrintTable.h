#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class PrintRecording;
class PrintView;
class QPainterPath;

// One column of a printed table: title, width in points, where texts stand in it and whether
// long texts wrap onto further lines.
struct PrintTableColumn
{
    QString title;
    qreal width = 60;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wrap = false;
};

// One cell: its text, and a colour or alignment of its own where it differs from the row's.
struct PrintTableCell
{
    QString text;
    QColor color;              // invalid: the row style's colour
    Qt::Alignment alignment{}; // none: the column's
};

// One printed row: a cell per column and a style (group, total and title rows print in the
// group font and colour, on one line).
struct PrintTableRow
{
    enum class Style { Item, Group, Total, Title };

    QList<PrintTableCell> cells;
    Style style = Style::Item;

    static PrintTableRow of(const QStringList &texts, Style style = Style::Item);
};

// The one page-break walk of every printed table. It measures and draws in the same pass
// (`bottom` is `draw` without a recording), so a layout's height is what it draws. The table is
// a title band (on the first page, or on every page), then the rows, a rule under each; a page
// ends when no more than `breakRoom` is left below the next line, and the table goes on
// `breakAdvance` further down, but at least `breakClearance` below the page's end, so a rule on
// the break shows on both pages. A row longer than the room left goes on over the break unless
// rows are kept whole; a row taller than a whole page is split in any case. No row is lost.
//
//     PrintTable table(layout, {{tr("Date"), 60, Qt::AlignHCenter}, {tr("Name"), 200, Qt::AlignLeft, true}});
//     table.setRows({PrintTableRow::of({date, name})});
//     const qreal bottom = table.draw(recording, top);
class PrintTable
{
public:
    struct Options
    {
        qreal left = 1;
        qreal width = 0; // 0: the sum of the column widths
        bool showBand = true;
        bool repeatBand = false;
        bool keepRowsWhole = false;
        qreal bandHeight = 15;
        qreal bandTextInset = 2;
        qreal lineHeight = 14;
        qreal textInset = 3;  // left-aligned texts from the column's left edge
        qreal rightInset = 2; // right-aligned texts from the column's right edge
        qreal wrapMargin = 4; // a wrapped text's lines are this much narrower than the column
        qreal breakRoom = 15;
        qreal breakAdvance = 15;
        qreal breakClearance = 2;
        qreal ruleWidth = 0.2;
        QFont itemFont;
        QFont groupFont;
        QFont bandFont;
        QColor itemColor = Qt::black;
        QColor groupColor;
        QColor bandColor;
        QColor bandTextColor = Qt::white;
        QColor ruleColor;
    };

    // Fonts and colours from the layout: rows in colDataFont, groups and the band in
    // colTitleFont, group texts and the band in titleColor, rules in tableBorderColor.
    PrintTable(const PrintView &view, QList<PrintTableColumn> columns);

    Options &options() { return m_options; }
    const Options &options() const { return m_options; }
    const QList<PrintTableColumn> &columns() const { return m_columns; }
    void setColumns(QList<PrintTableColumn> columns) { m_columns = std::move(columns); }
    const QList<PrintTableRow> &rows() const { return m_rows; }
    void setRows(QList<PrintTableRow> rows) { m_rows = std::move(rows); }

    qreal width() const;
    qreal columnLeft(qsizetype index) const;
    // Widens every column that does not wrap to its widest text (its title, a row's text in the
    // row's font, with the insets) and takes the room from `giver`, a column that wraps, down
    // to `giverMinimum`; what the giver cannot give widens the table. Needs the rows.
    void fitColumns(qsizetype giver, qreal giverMinimum);
    // How many lines the row takes (its longest wrapped cell).
    qsizetype lineCount(const PrintTableRow &row) const;
    // Where the table drawn from `top` ends, page breaks included.
    qreal bottom(qreal top) const { return walk(top, nullptr); }
    // Draws the table from `top`; gives its bottom.
    qreal draw(PrintRecording &recording, qreal top) const { return walk(top, &recording); }

private:
    struct Cursor;

    qreal walk(qreal top, PrintRecording *recording) const;
    qreal neededWidth(qsizetype index) const;
    QList<QStringList> cellLines(const PrintTableRow &row) const;
    void drawBand(Cursor &cursor) const;
    void drawLine(Cursor &cursor, const PrintTableRow &row, const QList<QStringList> &lines,
                  qsizetype line) const;
    // Ends the page when no more than breakRoom is left below the cursor (always when forced).
    void checkPage(Cursor &cursor, bool rule, bool force = false) const;
    bool fitsBeforeBreak(const Cursor &cursor, qsizetype lineCount) const;
    void addRule(Cursor &cursor) const;
    void closeSection(Cursor &cursor) const;
    qreal pageBottom(const Cursor &cursor) const;

    const PrintView &m_view;
    QList<PrintTableColumn> m_columns;
    QList<PrintTableRow> m_rows;
    Options m_options;
};
