#include "PrintPaymentCalendar.h"

#include "PaymentCalendarRow.h"

#include <Formatting.h>
#include <ReportColumn.h>

PrintPaymentCalendar::PrintPaymentCalendar(QObject *parent)
    : PrintReport(QSizeF(portraitWidth, portraitHeight), parent)
{
    setTitle(tr("Payment Calendar"));
    // The date columns are wider than 45 points so that a locale's short date stays inside them.
    setColumns({{tr("Doc Date"), 55, Qt::AlignHCenter, false},
                {tr("Document"), 231, Qt::AlignLeft, true},
                {tr("Doc Sum"), 60, Qt::AlignRight, false},
                {tr("Pay To"), 55, Qt::AlignHCenter, false},
                {tr("We Wait"), 60, Qt::AlignRight, false},
                {tr("Wait For Us"), 60, Qt::AlignRight, false}});
    PrintTable::Options &options = table().options();
    options.textInset = 2;
    options.rightInset = 3;
    options.wrapMargin = 6;
}

void PrintPaymentCalendar::setLines(const QList<const PaymentCalendarRow *> &lines, const QDateTime &now)
{
    setPeriodLine(tr("Payment Calendar on date: ") + Formatting::shortDateText(now));
    QList<PrintTableRow> rows;
    for (const PaymentCalendarRow *line : lines)
        rows.append(printRow(*line, now.toSecsSinceEpoch()));
    setRows(std::move(rows));
}

PrintTableRow PrintPaymentCalendar::printRow(const PaymentCalendarRow &line, qint64 nowSeconds)
{
    using Format = ReportColumn::Format;
    const auto cell = [&line](const char *identifier, Format format) {
        return ReportColumn::formatted(line.valueForIdentifier(QString::fromLatin1(identifier)), format);
    };
    const auto left = [&line](const char *identifier) {
        return Formatting::amountTextOrBlank(line.leftToPay(QString::fromLatin1(identifier)));
    };
    PrintTableRow row = PrintTableRow::of(
        {cell("date", Format::Date), cell("name", Format::Text), cell("sum", Format::Amount),
         cell("payToDate", Format::Date), left("leftToPayIn"), left("leftToPayOut")},
        line.total() ? PrintTableRow::Style::Total : PrintTableRow::Style::Item);
    if (line.total())
        row.cells[1].alignment = Qt::AlignRight;
    if (line.isOverdue(nowSeconds)) {
        row.cells[4].color = Qt::red;
        row.cells[5].color = Qt::red;
    }
    return row;
}
