#pragma once

#include "ReportColumn.h"
#include "ReportRowTree.h"

#include <QList>
#include <QStringList>

// One build of a report: the column list and the row tree. The same columns feed the page's
// item model (`recordColumns`), the export (`exportRows`) and the printout; `dump` gives the
// shown rows as plain text for tests.
class ReportTable
{
public:
    ReportTable();
    explicit ReportTable(QList<ReportColumn> columns);
    // A report may keep data of its own build in a subclass (the stock report its warehouses).
    virtual ~ReportTable();
    ReportTable(ReportTable &&) noexcept;
    ReportTable &operator=(ReportTable &&) noexcept;

    const QList<ReportColumn> &columns() const { return m_columns; }
    void setColumns(QList<ReportColumn> columns) { m_columns = std::move(columns); }
    ReportRowTree &rows() { return m_rows; }
    const ReportRowTree &rows() const { return m_rows; }

    QStringList titles() const;
    QList<RecordColumn> recordColumns() const;
    // One row's cells, a text per column.
    QStringList cells(const ModelsProtocol &row) const;
    // Every shown row's cells, depth first.
    QList<QStringList> exportRows() const;
    // True when no item or group row is shown (titles and totals alone make no report).
    bool isEmpty() const;
    // The titles, then one line per shown row: two blanks per level, a kind mark for rows that
    // are no items ("#" title, "+" group, "=" total) and the cells joined by " | ".
    QString dump() const;

private:
    QList<ReportColumn> m_columns;
    ReportRowTree m_rows;
};
