#include "PrintBalance.h"

#include "BalanceRow.h"

#include <Formatting.h>

#include <QLocale>

namespace {

// The name column takes what the two amount columns leave of the 521-point table.
constexpr qreal amountWidth = 100;

QString amountCell(const BalanceRow &line, const QString &identifier)
{
    return Formatting::amountTextOrBlank(line.amount(identifier));
}

} // namespace

PrintBalance::PrintBalance(QObject *parent) : PrintReport(QSizeF(portraitWidth, portraitHeight), parent)
{
    setTitle(tr("Balance"));
    const qreal width = size().width() - 2;
    setColumns({{QString(), width - 2 * amountWidth, Qt::AlignLeft, false},
                {tr("Debet"), amountWidth, Qt::AlignRight, false},
                {tr("Credit"), amountWidth, Qt::AlignRight, false}});
    PrintTable::Options &options = table().options();
    options.itemFont = dataFont();
    options.groupFont = printFont(11, true, true);
    options.lineHeight = rowHeight + 1;
    options.breakAdvance = rowHeight + 11;
    options.textInset = 9; // names from x 10
    options.rightInset = 5;
    // The rules stand on the columns' edges: 1, 322, 422, 522.
    setColumnRuleShift(0);
}

void PrintBalance::setLines(const QList<const BalanceRow *> &lines, const QDateTime &printedAt)
{
    const QLocale locale;
    setPeriodLine(locale.toString(printedAt.toLocalTime().date(), QLocale::LongFormat) + QLatin1Char(' ') +
                  locale.toString(printedAt.toLocalTime().time(), QLocale::ShortFormat));
    QList<PrintTableRow> rows;
    for (const BalanceRow *line : lines)
        rows.append(printRow(*line));
    setRows(std::move(rows));
}

PrintTableRow PrintBalance::printRow(const BalanceRow &line)
{
    PrintTableRow row = PrintTableRow::of(
        {line.valueForIdentifier(QStringLiteral("name")).toString(),
         amountCell(line, QStringLiteral("debet")), amountCell(line, QStringLiteral("credit"))},
        line.groupRow() ? PrintTableRow::Style::Group : PrintTableRow::Style::Item);
    if (line.groupRow())
        row.cells[2].color = Qt::red;
    if (line.total())
        row.cells[0].alignment = Qt::AlignRight;
    return row;
}
