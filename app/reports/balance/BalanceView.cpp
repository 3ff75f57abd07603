#include "BalanceView.h"

#include "BalanceRow.h"
#include "PrintBalance.h"

#include <Formatting.h>
#include <Letterhead.h>
#include <OutlineNotifier.h>
#include <ReportRowStyle.h>
#include <ReportTable.h>
#include <ShellActions.h>
#include <TableExport.h>

#include <QCheckBox>
#include <QDateTime>
#include <QFont>
#include <QHeaderView>

namespace {

const BalanceRow *lineOf(const ModelsProtocol &row)
{
    return dynamic_cast<const BalanceRow *>(&row);
}

// Headings and closing lines: blue bold oblique, their credit red; closing names to the right.
QVariant styleOf(const ModelsProtocol &row, const QString &identifier, int role)
{
    const BalanceRow *line = lineOf(row);
    if (!line)
        return {};
    switch (role) {
    case Qt::FontRole:
        return line->groupRow() ? QVariant(ReportRowStyle::emphasis(14)) : QVariant();
    case Qt::ForegroundRole:
        if (!line->groupRow())
            return QColor(Qt::black);
        return identifier == QLatin1String("credit") ? QColor(Qt::red) : ReportRowStyle::blue();
    case Qt::TextAlignmentRole:
        return ReportRowStyle::nameAlignment(identifier, line->total());
    default:
        return {};
    }
}

ReportColumn styled(ReportColumn column)
{
    column.style = [identifier = column.identifier](const ModelsProtocol &row, int role) {
        return styleOf(row, identifier, role);
    };
    return column;
}

// The line's decimal, blank for zero, as the printout writes it.
ReportColumn amount(const QString &identifier, const QString &title)
{
    ReportColumn column = ReportColumn::amount(identifier, title, 100);
    column.text = [identifier](const ModelsProtocol &row) {
        const BalanceRow *line = lineOf(row);
        return line ? Formatting::amountTextOrBlank(line->amount(identifier)) : QString();
    };
    return styled(column);
}

} // namespace

BalanceView::BalanceView(QWidget *parent)
    : ReportPage(PeriodBar::Mode::None, parent), m_groupCheckBox(new QCheckBox(tr("Groups only"), this))
{
    setName(tr("Balance"));
    setTip(tr("Balance"));
    periodBar()->addFilter(m_groupCheckBox);
    setColumns(columns());
    outlineView()->header()->setSectionsMovable(false);
    for (const auto &[column, width] : {std::pair{0, 420}, std::pair{1, 150}, std::pair{2, 150}})
        outlineView()->setColumnWidth(column, width);
}

BalanceView::~BalanceView() = default;

QList<ReportColumn> BalanceView::columns()
{
    return {styled(ReportColumn::plain(QStringLiteral("name"), tr("Name"), 321)),
            amount(QStringLiteral("debet"), tr("Debet")), amount(QStringLiteral("credit"), tr("Credit"))};
}

QList<const BalanceRow *> BalanceView::rows() const
{
    QList<const BalanceRow *> lines;
    if (!shownTable())
        return lines;
    for (const ReportRow *row : shownTable()->rows().rows()) {
        const auto *line = static_cast<const BalanceRow *>(row);
        if (line->groupRow() || !m_groupCheckBox->isChecked())
            lines.append(line);
    }
    return lines;
}

void BalanceView::openRows()
{
    if (m_groupCheckBox->isChecked())
        OutlineNotifier::collapseAll(*outlineView());
    else
        OutlineNotifier::expandAll(*outlineView());
}

QList<QStringList> BalanceView::exportLines() const
{
    QList<QStringList> lines;
    for (const BalanceRow *line : rows())
        lines.append(exportCells(*line));
    return lines;
}

// The name as stored, the amounts with their two decimals, zeros included.
QStringList BalanceView::exportCells(const QObject &record) const
{
    const auto *line = qobject_cast<const BalanceRow *>(&record);
    if (!line)
        return {};
    return {line->plainName(), Formatting::amountText(line->innerDebet()),
            Formatting::amountText(line->innerCredit())};
}

void BalanceView::exportToExcel()
{
    QStringList titles;
    for (const ReportColumn &column : ReportPage::columns())
        titles.append(column.title);
    TableExport::save(TableExport::html(titles, exportLines()));
}

std::unique_ptr<PrintBalance> BalanceView::printout() const
{
    auto layout = std::make_unique<PrintBalance>();
    layout->setLetterhead(Letterhead::read(ShellActions::current().connector()));
    layout->setLines(rows(), QDateTime::currentDateTime());
    return layout;
}

void BalanceView::showEvent(QShowEvent *event)
{
    ReportPage::showEvent(event);
    emit shown();
}

void BalanceView::print(QObject *sender)
{
    printout()->print(sender);
}
