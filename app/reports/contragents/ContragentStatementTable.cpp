#include "ContragentStatementTable.h"

#include "ContragentBooking.h"

#include <DecimalHandler.h>
#include <ReportTable.h>
#include <TableModel.h>

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ContragentReportView", text);
}

using ContragentBooking::credit;
using ContragentBooking::debit;
using ContragentBooking::finishSaldo;
using ContragentBooking::startSaldo;

const QString docTypeID = QStringLiteral("docTypeID");

ReportRow &titleRow(ReportTable &table, const QString &name)
{
    ReportRow &row = table.rows().add(ReportRow::Kind::Title);
    row.setValue(QStringLiteral("name"), name);
    for (const QString &figure : {startSaldo, debit, credit, finishSaldo})
        row.setFigure(figure, Decimal());
    return row;
}

// The documents' numbers as plain digits ("1", never "1.0"), centred.
ReportColumn indexColumn()
{
    ReportColumn column = ReportColumn::plain(QStringLiteral("index"), QStringLiteral("#"), 20);
    column.alignment = Qt::AlignCenter;
    return column;
}

} // namespace

QList<ReportColumn> ContragentStatementTable::columns()
{
    return {
        indexColumn(),
        // Date and time, on screen, in print and in the export; they break between them in print.
        ReportColumn::date(QStringLiteral("date"), tr("Date"), 65)
            .as(ReportColumn::Format::DateTime)
            .wrapped(),
        ReportColumn::plain(QStringLiteral("name"), tr("Document"), 155).wrapped(),
        ReportColumn::amount(startSaldo, tr("Start Saldo"), 70).redWhenNegative(),
        ReportColumn::amount(debit, QStringLiteral("-"), 70),
        ReportColumn::amount(credit, QStringLiteral("+"), 70),
        ReportColumn::amount(finishSaldo, tr("Finish Saldo"), 70).redWhenNegative(),
    };
}

DocType::Family ContragentStatementTable::familyOf(const ReportRow &row)
{
    return DocType::typeFromInt(row.valueForIdentifier(docTypeID).toLongLong()).family();
}

std::unique_ptr<ReportTable>
ContragentStatementTable::build(const std::vector<ContragentStatementDocument> &documents,
                                const Decimal &openingSaldo)
{
    auto table = std::make_unique<ReportTable>(columns());
    table->rows().setHidesZeroRows(false);
    table->rows().reserve(documents.size() + 2);
    titleRow(*table, tr("START PERIOD:")).setFigure(startSaldo, openingSaldo);
    Decimal debitSum, creditSum;
    qint64 index = 0;
    for (const ContragentStatementDocument &document : documents) {
        const DocType kind = document.kind;
        ReportRow &row =
            table->rows().add(ReportRow::Kind::Item, document.id, DocType::familyName(kind.family()));
        row.setValue(docTypeID, kind.rawValue());
        row.setValue(QStringLiteral("index"), ++index);
        row.setValue(QStringLiteral("date"), TableModel::dateFromSeconds(document.date));
        row.setValue(QStringLiteral("name"), document.journalName);
        const Decimal sum = document.sum;
        if (ContragentBooking::isCredit(kind)) {
            row.setFigure(credit, sum);
            creditSum = (creditSum + sum).rounded(DecimalHandler::money());
        } else {
            if (ContragentBooking::isShownAsDebit(kind))
                row.setFigure(debit, sum);
            debitSum = (debitSum + sum).rounded(DecimalHandler::money());
        }
    }
    ReportRow &closing = titleRow(*table, tr("END PERIOD:"));
    closing.setFigure(startSaldo, openingSaldo);
    closing.setFigure(debit, debitSum);
    closing.setFigure(credit, creditSum);
    closing.setFigure(finishSaldo, (openingSaldo + creditSum - debitSum).rounded(DecimalHandler::money()));
    table->rows().link();
    return table;
}
