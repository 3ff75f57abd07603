#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

class ReportRow;

// The one look of every report's summary rows on screen: group, total and title rows, and a
// row with rows below it, in bold oblique Helvetica 12 in the title blue; the name of a total
// or title row stands right-aligned. The report page gives it to every cell whose column's own
// style says nothing (a loss or a saldo below zero stays red).
namespace ReportRowStyle {

// The dark blue of summary rows.
QColor blue();
// Bold oblique Helvetica (its metric twin where missing) at the size given.
QFont emphasis(int pointSize = 12);
// A row that sums or closes others.
bool isSummary(const ReportRow &row);
// A closing row's name stands right-aligned; invalid for every other cell.
QVariant nameAlignment(const QString &identifier, bool closing);
// The summary look of one cell for a role (font, colour, the name's alignment); invalid for an
// item row and for what the look leaves to the column.
QVariant of(const ReportRow &row, const QString &identifier, int role);

} // namespace ReportRowStyle
