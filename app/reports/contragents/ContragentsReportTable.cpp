#include "ContragentsReportTable.h"

#include "ContragentBooking.h"

#include <Contragent.h>
#include <ContragentGroup.h>
#include <ReportTable.h>

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ContragentsReportView", text);
}

const QString name = QStringLiteral("name");
using ContragentBooking::credit;
using ContragentBooking::debit;
using ContragentBooking::finishSaldo;
using ContragentBooking::startSaldo;
const QStringList figures = {startSaldo, debit, credit, finishSaldo};

// A zero amount shows as an empty cell on screen and in the export.
ReportColumn amountOrBlank(const QString &identifier, const QString &title)
{
    ReportColumn column = ReportColumn::amount(identifier, title, 80);
    column.text = [identifier](const ModelsProtocol &row) {
        const QVariant value = row.valueForIdentifier(identifier);
        if (value.metaType() == QMetaType::fromType<Decimal>() && value.value<Decimal>().isZero())
            return QString();
        return ReportColumn::formatted(value, ReportColumn::Format::Amount);
    };
    return column;
}

ReportRow &periodLine(ReportTable &table, const QString &caption)
{
    ReportRow &row = table.rows().add(ReportRow::Kind::Title);
    row.setValue(name, caption);
    for (const QString &figure : figures)
        row.setFigure(figure, Decimal());
    return row;
}

void addContragent(ReportTable &table, const Contragent &contragent,
                   const ContragentsReportTable::Input &input)
{
    ReportRow &row =
        table.rows().add(ReportRow::Kind::Item, contragent.id(), ContragentsReportTable::contragentTable());
    row.setValue(name, contragent.name());
    if (contragent.parentID() != 0)
        row.setParentGroup(contragent.parentID(), ContragentsReportTable::groupTable());
    else if (contragent.parentContragentID() != 0)
        row.setParentKey({ReportRow::Kind::Item, ContragentsReportTable::contragentTable(),
                          contragent.parentContragentID()});
    const Decimal start = input.balancesBefore.value(contragent.id(), contragent.innerBalance());
    const ContragentPeriodQueries::Turnover turnover = input.turnover.value(contragent.id());
    row.setFigure(startSaldo, start);
    row.setFigure(debit, turnover.debit);
    row.setFigure(credit, turnover.credit);
    row.setFigure(finishSaldo, (start - turnover.debit + turnover.credit).rounded(DecimalHandler::money()));
}

} // namespace

QList<ReportColumn> ContragentsReportTable::columns()
{
    return {
        ReportColumn::plain(name, tr("Name"), 200).wrapped(),
        amountOrBlank(startSaldo, tr("Start Saldo")).redWhenNegative(),
        amountOrBlank(debit, QStringLiteral("-")),
        amountOrBlank(credit, QStringLiteral("+")),
        amountOrBlank(finishSaldo, tr("Finish Saldo")).redWhenNegative(),
    };
}

std::unique_ptr<ReportTable> ContragentsReportTable::build(const Input &input)
{
    auto table = std::make_unique<ReportTable>(columns());
    ReportRowTree &rows = table->rows();
    rows.reserve(static_cast<std::size_t>(input.groups.size() + input.contragents.size() + 2));
    ReportRow &start = periodLine(*table, tr("START PERIOD:"));
    for (const ContragentGroup *group : input.groups) {
        ReportRow &row = rows.add(ReportRow::Kind::Group, group->id(), groupTable());
        row.setValue(name, group->name());
        if (group->parentID() != 0)
            row.setParentGroup(group->parentID(), groupTable());
    }
    for (const Contragent *contragent : input.contragents)
        addContragent(*table, *contragent, input);
    ReportRow &end = periodLine(*table, tr("END PERIOD:"));
    rows.link();
    rows.sumUp(figures);
    rows.sumInto(end, figures);
    start.setFigure(startSaldo, end.figure(startSaldo));
    // Names are indented by depth: one blank at the top level, one more per level.
    for (ReportRow *row : rows.rows()) {
        if (!row->isTitleRow())
            row->setValue(name, QString(ReportRowTree::depthOf(*row) + 1, QLatin1Char(' ')) + row->name());
    }
    return table;
}
