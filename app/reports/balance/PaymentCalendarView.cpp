#include "PaymentCalendarView.h"

#include "PaymentCalendarRow.h"
#include "PrintPaymentCalendar.h"

#include <Formatting.h>
#include <Letterhead.h>
#include <ReportTable.h>
#include <ShellActions.h>

#include <QFont>
#include <QHeaderView>

PaymentCalendarView::PaymentCalendarView(QWidget *parent) : ReportPage(PeriodBar::Mode::None, parent)
{
    setName(tr("Payment Calendar"));
    setTip(tr("Payment Calendar"));
    setColumns(calendarColumns());
    outlineView()->header()->setSectionsMovable(false);
    setColumnWidths({100, 300, 110, 100, 110, 110}, 1);
}

PaymentCalendarView::~PaymentCalendarView() = default;

QList<ReportColumn> PaymentCalendarView::calendarColumns() const
{
    QList<ReportColumn> columns{ReportColumn::date(QStringLiteral("date"), tr("Doc Date"), 45),
                                ReportColumn::plain(QStringLiteral("name"), tr("Document"), 251).wrapped(),
                                ReportColumn::amount(QStringLiteral("sum"), tr("Doc Sum"), 60),
                                ReportColumn::date(QStringLiteral("payToDate"), tr("Pay To"), 45),
                                ReportColumn::amount(QStringLiteral("leftToPayIn"), tr("We Wait"), 60),
                                ReportColumn::amount(QStringLiteral("leftToPayOut"), tr("Wait For Us"), 60)};
    for (ReportColumn &column : columns) {
        column.style = [this, identifier = column.identifier](const ModelsProtocol &row, int role) {
            return styleOf(row, identifier, role);
        };
    }
    // What is left to pay is written from the line's decimal, as the printout writes it.
    for (ReportColumn *column : {&columns[4], &columns[5]}) {
        column->text = [identifier = column->identifier](const ModelsProtocol &row) {
            const auto *line = dynamic_cast<const PaymentCalendarRow *>(&row);
            return line ? Formatting::amountTextOrBlank(line->leftToPay(identifier)) : QString();
        };
    }
    return columns;
}

// Overdue amounts red; the closing lines wear the report page's summary look.
QVariant PaymentCalendarView::styleOf(const ModelsProtocol &row, const QString &identifier, int role) const
{
    const auto *line = dynamic_cast<const PaymentCalendarRow *>(&row);
    if (!line || line->total() || role != Qt::ForegroundRole)
        return {};
    const bool amount =
        identifier == QLatin1String("leftToPayIn") || identifier == QLatin1String("leftToPayOut");
    return amount && line->isOverdue(periodBar()->clock().now().toSecsSinceEpoch())
               ? QVariant(QColor(Qt::red))
               : QVariant();
}

QList<const PaymentCalendarRow *> PaymentCalendarView::rows() const
{
    QList<const PaymentCalendarRow *> lines;
    if (shownTable()) {
        for (const ReportRow *row : shownTable()->rows().rows())
            lines.append(static_cast<const PaymentCalendarRow *>(row));
    }
    return lines;
}

// Six cells in the columns' order; dates with their time, as the export writes dates.
QStringList PaymentCalendarView::exportCells(const QObject &record) const
{
    QStringList cells;
    const auto *row = dynamic_cast<const ModelsProtocol *>(&record);
    for (const ReportColumn &column : columns()) {
        if (!row)
            cells.append(QString());
        else if (column.format == ReportColumn::Format::Date)
            cells.append(ReportColumn::formatted(row->valueForIdentifier(column.identifier),
                                                 ReportColumn::Format::DateTime));
        else
            cells.append(column.cellText(*row));
    }
    return cells;
}

std::unique_ptr<PrintPaymentCalendar> PaymentCalendarView::printout() const
{
    auto layout = std::make_unique<PrintPaymentCalendar>();
    layout->setLetterhead(Letterhead::read(ShellActions::current().connector()));
    layout->setLines(rows(), periodBar()->clock().now());
    return layout;
}

void PaymentCalendarView::print(QObject *sender)
{
    printout()->print(sender);
}
