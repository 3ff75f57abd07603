#pragma once

#include <ReportRow.h>

#include <QCoreApplication>

// One row of the spending report: a spending type or item (group rows, the sums of the payments
// below them), one payment (an item row: its sum under "constant" or "variable" by the
// document's flag) or the total of the period. Names carry their indentation, three blanks per
// level below the top and three more, as the export and the printout show them.
class ExpendReportRow : public ReportRow
{
    Q_OBJECT

public:
    static QString constantIdentifier() { return QStringLiteral("constant"); }
    static QString variableIdentifier() { return QStringLiteral("variable"); }

    using ReportRow::ReportRow;

    bool groupRow() const { return kind() != Kind::Item; }
    bool footer() const { return kind() == Kind::Total; }
    Decimal constantSum() const { return figure(constantIdentifier()); }
    Decimal variableSum() const { return figure(variableIdentifier()); }
    QString indentString() const;

    // "name", "date", "constant", "variable", "total", "comment": a type, item or total row
    // answers a sum only when it is above zero, and its "total" always; a payment its own sum
    // in its one column.
    QVariant valueForIdentifier(const QString &identifier) const override;
};
