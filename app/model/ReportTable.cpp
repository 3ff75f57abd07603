#include "ReportTable.h"

ReportTable::ReportTable() = default;
ReportTable::ReportTable(QList<ReportColumn> columns) : m_columns(std::move(columns)) {}
ReportTable::~ReportTable() = default;
ReportTable::ReportTable(ReportTable &&) noexcept = default;
ReportTable &ReportTable::operator=(ReportTable &&) noexcept = default;

QStringList ReportTable::titles() const
{
    QStringList titles;
    for (const ReportColumn &column : m_columns)
        titles.append(column.title);
    return titles;
}

QList<RecordColumn> ReportTable::recordColumns() const
{
    QList<RecordColumn> columns;
    for (const ReportColumn &column : m_columns)
        columns.append(column.recordColumn());
    return columns;
}

QStringList ReportTable::cells(const ModelsProtocol &row) const
{
    QStringList cells;
    cells.reserve(m_columns.size());
    for (const ReportColumn &column : m_columns)
        cells.append(column.cellText(row));
    return cells;
}

QList<QStringList> ReportTable::exportRows() const
{
    QList<QStringList> rows;
    for (const ReportRow *row : m_rows.shownDepthFirst())
        rows.append(cells(*row));
    return rows;
}

bool ReportTable::isEmpty() const
{
    for (const ReportRow *row : m_rows.shownDepthFirst()) {
        if (row->kind() == ReportRow::Kind::Item || row->kind() == ReportRow::Kind::Group)
            return false;
    }
    return true;
}

QString ReportTable::dump() const
{
    QString text = titles().join(QStringLiteral(" | ")) + QLatin1Char('\n');
    for (const ReportRow *row : m_rows.shownDepthFirst()) {
        text += QString(2 * ReportRowTree::depthOf(*row), QLatin1Char(' '));
        switch (row->kind()) {
        case ReportRow::Kind::Title:
            text += QLatin1String("# ");
            break;
        case ReportRow::Kind::Group:
            text += QLatin1String("+ ");
            break;
        case ReportRow::Kind::Total:
            text += QLatin1String("= ");
            break;
        case ReportRow::Kind::Item:
            break;
        }
        text += cells(*row).join(QStringLiteral(" | ")) + QLatin1Char('\n');
    }
    return text;
}
