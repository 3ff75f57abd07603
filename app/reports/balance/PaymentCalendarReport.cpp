#include "PaymentCalendarReport.h"

#include <Connector.h>
#include <DecimalHandler.h>
#include <DocumentModel.h>
#include <PropertyDocument.h>
#include <SqlInList.h>

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PaymentCalendarViewController", text);
}

// The open documents of the kinds in one table: its extra column (the asset's name) last.
void readTable(Connector &connector, const QString &from, std::initializer_list<DocType> kinds,
               const std::function<QString(const CalendarDocument &, const SqlRow &)> &journalName,
               std::vector<CalendarDocument> &documents)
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
        document.leftToPay = row.real(5);
        document.contragentName = row.text(6);
        document.journalName = journalName(document, row);
        documents.push_back(std::move(document));
    });
}

std::unique_ptr<PaymentCalendarRow> closingLine(const QString &name)
{
    auto line = std::make_unique<PaymentCalendarRow>(true);
    line->setName(name);
    return line;
}

} // namespace

std::vector<CalendarDocument> PaymentCalendarReport::readDocuments(Connector &connector)
{
    std::vector<CalendarDocument> documents;
    readTable(
        connector, QStringLiteral(" FROM product_doc d"),
        {DocType::BuyProduct, DocType::SellProduct, DocType::Return, DocType::SellIntangibles},
        [](const CalendarDocument &document, const SqlRow &row) {
            return DocumentModel::journalNameOf(document.kind, row.integer(7));
        },
        documents);
    readTable(
        connector, QStringLiteral(", p.name FROM property_doc d LEFT JOIN property p ON p.id=d.property_id"),
        {DocType::BuyProperty, DocType::SellProperty},
        [](const CalendarDocument &document, const SqlRow &row) {
            return PropertyDocument::journalNameOf(document.kind, row.integer(7), row.text(8));
        },
        documents);
    return documents;
}

std::unique_ptr<ReportTable> PaymentCalendarReport::build(Connector &connector)
{
    return lines(readDocuments(connector));
}

std::unique_ptr<ReportTable> PaymentCalendarReport::lines(std::vector<CalendarDocument> documents)
{
    // Oldest first; documents of one second by table (product documents first), then by id.
    const auto order = [](const CalendarDocument &document) {
        return std::tuple(document.date, document.family() == QLatin1String("Property"), document.id);
    };
    std::sort(documents.begin(), documents.end(),
              [&order](const CalendarDocument &a, const CalendarDocument &b) { return order(a) < order(b); });
    auto table = std::make_unique<ReportTable>();
    ReportRowTree &tree = table->rows();
    tree.setHidesZeroRows(false);
    tree.reserve(documents.size() + 2);
    std::unique_ptr<PaymentCalendarRow> total = closingLine(tr("TOTAL:"));
    for (CalendarDocument &document : documents) {
        auto line = std::make_unique<PaymentCalendarRow>();
        const double left = document.leftToPay;
        const bool out = isToBePaid(document.kind);
        line->setDocument(std::move(document));
        if (out) {
            line->setLeftToPayOut(left);
            total->setLeftToPayOut(left);
        } else {
            line->setLeftToPayIn(left);
            total->setLeftToPayIn(left);
        }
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
