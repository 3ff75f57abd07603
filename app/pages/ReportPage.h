#pragma once

#include "CatalogPage.h"
#include "PeriodBar.h"

#include <ReportColumn.h>

#include <functional>

class QLabel;
class RecordTreeItemModel;
class ReportRow;
class ReportRun;
class ReportTable;

// The page of a report: the period bar on top, the rows of the last build as a tree or list
// (group, total and title rows styled as group rows) over the report's columns, a row opened
// (double click, Return, Enter or Space) to a hook, and the export and print of the table. Date
// and figure columns widen to show every date and figure whole. The rows belong to the report
// run; the page shows them until the run builds anew or clears.
//
//     auto *page = new ReportPage;
//     page->setColumns(columns);
//     page->follow(m_run);                                  // busy indicator, rows, clearing
//     page->setRowOpener([this](ReportRow &row) { openDocument(row.id()); });
//     page->setPrinter([this](QObject *sender) { print(sender); });
class ReportPage : public CatalogPage
{
    Q_OBJECT

public:
    explicit ReportPage(PeriodBar::Mode mode = PeriodBar::Mode::Period, QWidget *parent = nullptr);
    ~ReportPage() override;

    // The tab title colour every report shares.
    static QColor reportTitleColor() { return QColor::fromRgbF(0.835f, 0.243f, 0.016f, 1.0f); }

    PeriodBar *periodBar() const { return m_periodBar; }
    RecordTreeItemModel *tableModel() const { return m_model; }

    // The columns of the table (they may change between builds).
    void setColumns(const QList<ReportColumn> &columns);
    // The columns' starting widths on screen. The giving column (long texts, a document's name)
    // takes the width the others leave in the page, never less than `giverMinimum`, so that
    // every figure shows without scrolling sideways in the default window; -1: none gives.
    // Each showing starts from these widths, so a build shows as the first one did.
    void setColumnWidths(const QList<int> &widths, int giver = -1, int giverMinimum = 140);
    // The shown rows one under another in display order, no tree to open (a report whose
    // cells indent their names themselves); a tree unless set.
    void setFlat(bool flat);
    bool isFlat() const { return m_flat; }
    const QList<ReportColumn> &columns() const { return m_columns; }
    // Shows the table's shown rows (nullptr: none); the table must outlive the showing.
    void showTable(const ReportTable *table);
    // The columns share their room anew over the rows shown: the texts of the columns other than
    // dates and figures measured, the room shared (every showing does it; a benchmark times it).
    void shareColumnRoom();
    const ReportTable *shownTable() const { return m_table; }
    // Shows the run's busy state and its tables as they are built, and lets go on clear. A build
    // a failed read dropped leaves the last table shown under the failure's words.
    void follow(ReportRun &run);
    // The words of the last build's failed read, shown above the table; hidden after a build.
    QLabel *readFailureLabel() const { return m_readFailure; }

    // A further test of the table's shown rows (a "groups only" box); the rows below a row it
    // refuses are not shown either. Call showTable again after the test changes its answers.
    void setRowFilter(std::function<bool(const ReportRow &row)> filter) { m_filter = std::move(filter); }
    // The rows the page shows, each parent before its children (what print and export take).
    QList<ReportRow *> shownRows() const;

    // What a row opened (a double click, Return, Enter or Space on it) opens.
    void setRowOpener(std::function<void(ReportRow &row)> open);
    // The report's own printout; without one the page prints as the screen shows it.
    void setPrinter(std::function<void(QObject *sender)> print) { m_print = std::move(print); }
    ReportRow *selectedRow() const;
    void print(QObject *sender) override;

protected:
    QStringList exportCells(const QObject &record) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildModel();
    // The giving column takes the room left, then columns whose texts are cut take the room
    // that columns of shorter texts leave.
    void fitColumns();
    // Widens the date columns to the widest date of the locale's format, never narrower.
    void fitDateColumns(const QList<QObject *> &records);
    // Widens the figure columns to their widest shown text, never narrower.
    void fitFigureColumns(const QList<QObject *> &records);
    // What the other columns' cells need to show their texts whole.
    void measureTextColumns(const QList<QObject *> &records);
    void shareColumnRoom(const QList<QObject *> &records);
    // Every row as tall as the rows of its tallest look ask (a closing line's larger font).
    void fitRowHeight(const QList<QObject *> &records);
    QList<ReportRow *> passing(const QList<ReportRow *> &rows) const;
    void appendShown(const QList<ReportRow *> &rows, QList<ReportRow *> &out) const;

    PeriodBar *m_periodBar;
    QLabel *m_readFailure;
    RecordTreeItemModel *m_model = nullptr;
    QList<ReportColumn> m_columns;
    const ReportTable *m_table = nullptr;
    std::function<bool(const ReportRow &)> m_filter;
    std::function<void(ReportRow &)> m_open;
    std::function<void(QObject *)> m_print;
    bool m_flat = false;
    int m_giver = -1;
    int m_giverMinimum = 0;
    // The columns' widths each build starts from (setColumnWidths).
    QList<int> m_startWidths;
    // Per column, the width its cells need to show every text of the last build whole.
    QList<int> m_cellNeeds;
    // The columns measured text by text: neither dates nor figures.
    QList<int> m_textColumns;
};
