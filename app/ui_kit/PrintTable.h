#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class PrintRecording;
class PrintView;
class QPainterPath;
class TextMeasurer;
struct PageSlice;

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
    // The same without a list made first (a long printout makes one row per line).
    static PrintTableRow of(std::initializer_list<QString> texts, Style style = Style::Item);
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

    Options &options();
    const Options &options() const { return m_options; }
    const QList<PrintTableColumn> &columns() const { return m_columns; }
    void setColumns(QList<PrintTableColumn> columns);
    const QList<PrintTableRow> &rows() const { return m_rows; }
    void setRows(QList<PrintTableRow> rows);

    qreal width() const;
    qreal columnLeft(qsizetype index) const;
    // Widens every column that does not wrap to its widest text (its title, a row's text in the
    // row's font, with the insets) and takes the room from `giver`, a column that wraps, down
    // to `giverMinimum`; what the giver cannot give widens the table. Needs the rows.
    void fitColumns(qsizetype giver, qreal giverMinimum);
    // How many lines the row takes (its longest wrapped cell).
    qsizetype lineCount(const PrintTableRow &row) const;
    // The same for the row at that index, counted once for all rows while the rows, columns,
    // options and measurer stay as they are.
    qsizetype lineCount(qsizetype index) const;
    // Where the table drawn from `top` ends, page breaks included.
    qreal bottom(qreal top) const;
    // Draws the table from `top`; gives its bottom. Into a paged recording the table lays itself
    // out once and draws each page's rows only when that page is drawn.
    qreal draw(PrintRecording &recording, qreal top) const;

private:
    struct Cursor;
    struct Checkpoint;
    struct RowLines;

    Cursor cursorAt(qreal top) const;
    qreal walk(Cursor &cursor) const;
    void walkRows(Cursor &cursor, qsizetype firstRow, qsizetype firstLine, bool resumed) const;
    void drawPage(PrintRecording &page, const PageSlice &slice, qreal top,
                  const std::vector<Checkpoint> &checkpoints) const;
    // Whether everything a section draws ends above the start of the section after its break.
    bool endsAboveItsBreaks() const;
    qreal neededWidth(qsizetype index) const;
    QList<QStringList> cellLines(const PrintTableRow &row) const;
    const QStringList &wrappedLines(qsizetype column, const QString &text) const;
    void countLines() const;
    // After a change of columns or options: every row is split and counted anew.
    void forgetLines();
    void drawBand(Cursor &cursor) const;
    void bandText(Cursor &cursor, const QString &text, qreal centre, qreal top) const;
    void drawLine(Cursor &cursor, qsizetype index, RowLines &lines, qsizetype line) const;
    // Ends the page when no more than breakRoom is left below the cursor (always when forced);
    // the line of the row drawn next is noted where a paged layout resumes.
    void checkPage(Cursor &cursor, bool rule, bool force, qsizetype row, qsizetype line) const;
    void afterBreak(Cursor &cursor, bool rule) const;
    bool fitsBeforeBreak(const Cursor &cursor, qsizetype lineCount) const;
    void addRule(Cursor &cursor) const;
    void closeSection(Cursor &cursor) const;
    void finish(Cursor &cursor) const;
    qreal pageBottom(const Cursor &cursor) const;

    const PrintView &m_view;
    QList<PrintTableColumn> m_columns;
    QList<PrintTableRow> m_rows;
    Options m_options;
    // Per row its line count, with lineHasBlank set when one of its lines has no text.
    static constexpr quint32 lineHasBlank = 0x80000000u;
    mutable std::vector<quint32> m_lineCounts;
    mutable const TextMeasurer *m_countedWith = nullptr;
    // Per column the lines of its texts split so far (wrappedLines).
    mutable std::vector<QHash<QString, QStringList>> m_splits;
};
