#include "ExpendReportData.h"

#include "ExpendReportRow.h"
#include "SpendingPayments.h"

#include <Connector.h>
#include <Expend.h>
#include <ExpendType.h>
#include <MoneyDocument.h>
#include <NameOrder.h>
#include <ReportTable.h>

#include <QHash>

namespace {
const QString typeTable = QStringLiteral("ExpendType");
const QString itemTable = QStringLiteral("Expend");
const QString paymentTable = QStringLiteral("MoneyDocument");

template <class Record>
std::vector<std::unique_ptr<Record>> chosen(Connector &connector, const QList<qint64> &ids, bool everything)
{
    std::vector<std::unique_ptr<Record>> records =
        NameOrder::sortedByName(connector.freeSQLRowsOnly<Record>({}));
    if (!everything)
        std::erase_if(records,
                      [&](const std::unique_ptr<Record> &record) { return !ids.contains(record->id()); });
    return records;
}

ExpendReportRow &addRow(ReportRowTree &tree, ReportRow::Kind kind, qint64 id, const QString &table)
{
    return static_cast<ExpendReportRow &>(tree.append(std::make_unique<ExpendReportRow>(kind, id, table)));
}

QString sumIdentifier(const SpendingPayment &payment)
{
    return payment.variable ? ExpendReportRow::variableIdentifier() : ExpendReportRow::constantIdentifier();
}
} // namespace

QList<ReportColumn> ExpendReportData::columns()
{
    return {
        ReportColumn::plain(QStringLiteral("name"), tr("Name"), 190).wrapped(),
        // A payment's date and time; they break between them in print.
        ReportColumn::date(QStringLiteral("date"), tr("Date"), 55)
            .as(ReportColumn::Format::DateTime)
            .wrapped(),
        ReportColumn::amount(ExpendReportRow::constantIdentifier(), tr("Constant"), 62),
        ReportColumn::amount(ExpendReportRow::variableIdentifier(), tr("Variable"), 62),
        ReportColumn::amount(QStringLiteral("total"), tr("Total"), 62),
        ReportColumn::plain(QStringLiteral("comment"), tr("Comment"), 90).wrapped(),
    };
}

std::unique_ptr<ReportTable> ExpendReportData::build(Connector &connector, const ReportPeriod &period,
                                                     const Filter &filter, bool payments)
{
    const bool everything = filter.expendIDs.isEmpty();
    auto table = std::make_unique<ReportTable>(columns());
    ReportRowTree &tree = table->rows();

    for (const auto &type : chosen<ExpendType>(connector, filter.expendTypeIDs, everything)) {
        ExpendReportRow &row = addRow(tree, ReportRow::Kind::Group, type->id(), typeTable);
        row.setValue(QStringLiteral("name"), type->name());
        if (type->parentID() != 0)
            row.setParentGroup(type->parentID(), typeTable);
    }
    QHash<qint64, ExpendReportRow *> items;
    // A payment's name differs from its item's other payments only in its number.
    QHash<qint64, QString> paymentNames;
    for (const auto &item : chosen<Expend>(connector, filter.expendIDs, everything)) {
        ExpendReportRow &row = addRow(tree, ReportRow::Kind::Group, item->id(), itemTable);
        row.setValue(QStringLiteral("name"), item->name());
        row.setParentGroup(item->parentID(), typeTable);
        items.insert(item->id(), &row);
        paymentNames.insert(item->id(),
                            MoneyDocument::journalNamePrefix(DocType::MoneyToExpend, item->name()));
    }

    const QString unknownItem = MoneyDocument::journalNamePrefix(DocType::MoneyToExpend, QString());
    for (const SpendingPayment &payment : SpendingPayments::read(connector, period, filter.expendIDs)) {
        ExpendReportRow *item = items.value(payment.expendID);
        if (!payments && item) {
            item->addFigure(sumIdentifier(payment), payment.sum);
            continue;
        }
        ExpendReportRow &row = addRow(tree, ReportRow::Kind::Item, payment.id, paymentTable);
        row.setParentGroup(payment.expendID, itemTable);
        row.setValue(QStringLiteral("name"),
                     paymentNames.value(payment.expendID, unknownItem) + QString::number(payment.number));
        row.setValue(QStringLiteral("date"), payment.date);
        row.setValue(QStringLiteral("comment"), payment.comment);
        row.setFigure(sumIdentifier(payment), payment.sum);
    }

    ExpendReportRow &total = addRow(tree, ReportRow::Kind::Total, 0, {});
    const QStringList sums{ExpendReportRow::constantIdentifier(), ExpendReportRow::variableIdentifier()};
    tree.link();
    tree.sumUp(sums);
    tree.sumInto(total, sums);
    return table;
}

QList<ChartPainter::Part> ExpendReportData::pieParts(const ReportTable &table)
{
    QList<ChartPainter::Part> parts;
    for (const ReportRow *root : table.rows().shownRoots()) {
        const auto *row = qobject_cast<const ExpendReportRow *>(root);
        if (!row || row->footer())
            continue;
        parts.append({row->name(), (row->constantSum() + row->variableSum()).toDouble()});
    }
    return parts;
}
