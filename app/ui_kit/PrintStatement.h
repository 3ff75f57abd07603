#pragma once

#include "PrintReport.h"

#include <ReportColumn.h>

class StatementRow;

// The printout of a statement (one counterparty, employee or account over a period): a
// PrintReport whose rows are the statement's opening line, its documents and its closing line,
// read through `StatementRow`. The column "index" numbers the documents (the opening line is
// row 0, so documents count from 1); on the opening and closing lines the number and date
// columns stay empty, the wrapped (name) column stands right-aligned, and a saldo below zero
// prints in red.
//
//     PrintStatement layout;
//     layout.setColumns({ReportColumn::plain("index", "#", 20).as(ReportColumn::Format::Number)...});
//     layout.setSaldoIdentifiers({"startSaldo", "finishSaldo"});
//     layout.setStatementRows(rows);          // StatementRow pointers, opening line first
class PrintStatement : public PrintReport
{
    Q_OBJECT

public:
    static QString indexIdentifier() { return QStringLiteral("index"); }

    explicit PrintStatement(const QSizeF &size = QSizeF(portraitWidth, portraitHeight),
                            QObject *parent = nullptr);

    void setColumns(const QList<ReportColumn> &columns);
    const QList<ReportColumn> &reportColumns() const { return m_columns; }
    void setSaldoIdentifiers(const QStringList &identifiers) { m_saldoIdentifiers = identifiers; }
    // Not owned: read once here.
    void setStatementRows(const QList<const StatementRow *> &rows);

private:
    PrintTableCell cellOf(const ReportColumn &column, const StatementRow &row, qsizetype index) const;

    QList<ReportColumn> m_columns;
    QStringList m_saldoIdentifiers;
};
