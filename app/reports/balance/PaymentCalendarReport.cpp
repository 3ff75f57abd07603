#include "PaymentCalendarReport.h"

#include <Connector.h>
#include <DecimalHandler.h>
#include <DocumentModel.h>
#include <PropertyDocument.h>
#include <SqlInList.h>

#include <QCoreApplication>

#include <algorithm>
#include <tuple>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PaymentCalendarViewController", text);
}

using Lines = std::vector<std::unique_ptr<PaymentCalendarRow>>;

// A line for each open document of the kinds in one table: the asset's name last (NULL for
// products).
void readTable(Connector &connector, const QString &from, std::initializer_list<DocType> kinds, Lines &lines)
{
    QVariantList parameters{0};
    const QString sql =
        QStringLiteral("SELECT d.id, d.doc_type_id, d.date, d.pay_to_date, d.doc_sum, d.left_to_pay, "
                       "c.name, d.doc_number%1 LEFT JOIN contragent c ON c.id=d.contragent_id "
                       "WHERE d.left_to_pay>? AND d.is_confirmed=1 AND d.doc_type_id")
            .arg(from) +
        SqlInList::bind(DocType::rawValues(kinds), parameters);
    connector.selectRows(sql, parameters, [&](const SqlRow &row) {
        CalendarDocument document;
        document.id = row.integer(0);
        document.kind = DocType::typeFromInt(row.integer(1));
        document.date = row.integer(2);
        document.payToDate = row.integer(3);
        document.sum = Decimal::fromDouble(row.real(4)).rounded(DecimalHandler::money());
        document.leftToPay = Decimal::fromDouble(row.real(5));
        document.contragentName = row.text(6);
        document.number = row.integer(7);
        document.assetName = row.text(8);
        auto line = std::make_unique<PaymentCalendarRow>();
        if (PaymentCalendarReport::isToBePaid(document.kind))
            line->setLeftToPayOut(document.leftToPay);
        else
            line->setLeftToPayIn(document.leftToPay);
        line->setDocument(std::move(document));
        lines.push_back(std::move(line));
    });
}

std::unique_ptr<PaymentCalendarRow> closingLine(const QString &name)
{
    auto line = std::make_unique<PaymentCalendarRow>(true);
    line->setName(name);
    return line;
}

} // namespace

std::unique_ptr<ReportTable> PaymentCalendarReport::build(Connector &connector)
{
    Lines lines;
    readTable(connector, QStringLiteral(", NULL FROM product_doc d"),
              {DocType::BuyProduct, DocType::SellProduct, DocType::Return, DocType::SellIntangibles}, lines);
    readTable(connector,
              QStringLiteral(", p.name FROM property_doc d LEFT JOIN property p ON p.id=d.property_id"),
              {DocType::BuyProperty, DocType::SellProperty}, lines);
    // Oldest first; documents of one second by table (product documents first), then by id.
    const auto order = [](const PaymentCalendarRow &line) {
        const CalendarDocument &document = *line.document();
        return std::tuple(document.date, document.kind.family() == DocType::Family::Property, document.id);
    };
    std::sort(lines.begin(), lines.end(),
              [&order](const auto &a, const auto &b) { return order(*a) < order(*b); });
    auto table = std::make_unique<ReportTable>();
    ReportRowTree &tree = table->rows();
    tree.setHidesZeroRows(false);
    tree.reserve(lines.size() + 2);
    std::unique_ptr<PaymentCalendarRow> total = closingLine(tr("TOTAL:"));
    // The total adds what each document leaves as stored, rounding after every addition.
    for (std::unique_ptr<PaymentCalendarRow> &line : lines) {
        const CalendarDocument &document = *line->document();
        if (isToBePaid(document.kind))
            total->setLeftToPayOut(document.leftToPay);
        else
            total->setLeftToPayIn(document.leftToPay);
        tree.append(std::move(line));
    }
    std::unique_ptr<PaymentCalendarRow> saldo = closingLine(tr("SALDO:"));
    // The difference of the rounded totals, exact in decimals.
    const Decimal in = total->innerLeftToPayIn();
    const Decimal out = total->innerLeftToPayOut();
    if (out > in)
        saldo->setInnerLeftToPayOut(out - in);
    else if (in > out)
        saldo->setInnerLeftToPayIn(in - out);
    tree.append(std::move(total));
    tree.append(std::move(saldo));
    tree.link();
    return table;
}

QList<const PaymentCalendarRow *> PaymentCalendarReport::rowsOf(const ReportTable &table)
{
    QList<const PaymentCalendarRow *> lines;
    for (const ReportRow *row : table.rows().rows())
        lines.append(static_cast<const PaymentCalendarRow *>(row));
    return lines;
}

bool PaymentCalendarReport::isToBePaid(DocType kind)
{
    return kind == DocType::BuyProduct || kind == DocType::Return || kind == DocType::BuyProperty;
}
