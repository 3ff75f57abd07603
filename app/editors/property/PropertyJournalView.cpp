#include "PropertyJournalView.h"

#include "PrintFixedAssets.h"
#include "PropertyJournalViewController.h"

#include <CatalogOutline.h>
#include <Formatting.h>
#include <Letterhead.h>
#include <PeriodClock.h>
#include <RecordListItemModel.h>
#include <ShellActions.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace {

const Property &asset(const QObject &record)
{
    return static_cast<const Property &>(record);
}

// The sort key of a column's header; none for the columns that keep the order.
QString sortKeyOf(const QString &identifier)
{
    if (identifier == QLatin1String("baseCost"))
        return QStringLiteral("cost");
    return identifier;
}

} // namespace

PropertyJournalView::PropertyJournalView(QWidget *parent)
    : CatalogPage(parent), m_applyButton(new QPushButton(tr("Apply"), this)),
      m_currentCostField(new QLabel(this)), m_clock(&PeriodClock::system())
{
    setName(tr("Fixed Assets List"));
    setTip(tr("Fixed Assets List"));
    setTitleColor(catalogTitleColor());
    m_model = new RecordListItemModel(columns(), this);
    m_model->setSortHandler([this](const QString &identifier, Qt::SortOrder order) {
        sortDescriptorsDidChange(identifier, order);
    });
    CatalogOutline *outline = outlineView();
    outline->setTreeModel(m_model);
    outline->setRootIsDecorated(false);
    outline->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    outline->setSortableColumns({QStringLiteral("name"), QStringLiteral("date"), QStringLiteral("baseCost"),
                                 QStringLiteral("currentCost")});
    outline->header()->setSectionResizeMode(QHeaderView::Interactive);
    const int widths[] = {40, 220, 90, 110, 110, 90, 70};
    for (int column = 0; column < 7; ++column)
        outline->setColumnWidth(column, widths[column]);
    outline->header()->setStretchLastSection(true);
    m_applyButton->setEnabled(false);
    buttonBar()->insertWidget(0, m_applyButton);
    buttonBar()->addWidget(new QLabel(tr("Total:"), this));
    buttonBar()->addWidget(m_currentCostField);
}

PropertyJournalView::~PropertyJournalView()
{
    // The table and any open cell editor let go of the records before they are deleted.
    m_model->setRoots({});
}

QList<RecordColumn> PropertyJournalView::columns()
{
    RecordColumn number = RecordColumn::plain(QStringLiteral("number"), QStringLiteral("#"));
    number.value = [this](const QObject &record) { return QVariant(m_rows.positionOf(&record) + 1); };
    number.alignment = Qt::AlignCenter;
    RecordColumn date = RecordColumn::plain(QStringLiteral("date"), tr("Date"));
    date.text = [](const QObject &, const QVariant &value) {
        return Formatting::shortDateText(value.toDateTime());
    };
    date.alignment = Qt::AlignCenter;
    RecordColumn period = RecordColumn::plain(QStringLiteral("period"), tr("Period"));
    period.alignment = Qt::AlignCenter;
    QList<RecordColumn> columns{number,
                                RecordColumn::plain(QStringLiteral("name"), tr("Name")),
                                date,
                                RecordColumn::amount(QStringLiteral("baseCost"), tr("Cost")),
                                RecordColumn::amount(QStringLiteral("currentCost"), tr("Residual Value")),
                                RecordColumn::checkBox(QStringLiteral("isAmortized"), tr("Depreciating")),
                                period,
                                RecordColumn::plain(QStringLiteral("description"), tr("Description"))};
    for (RecordColumn &column : columns) {
        if (!PropertyListRows::isEditable(column.identifier))
            continue;
        column.setValue = [this, identifier = column.identifier](QObject &record, const QVariant &value) {
            return setObjectValue(value, identifier, static_cast<Property &>(record));
        };
    }
    return columns;
}

void PropertyJournalView::setController(PropertyJournalViewController *controller)
{
    m_controller = controller;
}

PropertyJournalViewController *PropertyJournalView::controller() const
{
    return m_controller;
}

void PropertyJournalView::setProperties(std::vector<std::unique_ptr<Property>> properties)
{
    // The table lets go of the old records before they are deleted.
    const std::vector<std::unique_ptr<Property>> old = m_rows.replace(std::move(properties));
    reloadData();
}

void PropertyJournalView::reloadData()
{
    const QList<Property *> rows = m_rows.properties();
    m_model->setRoots({rows.cbegin(), rows.cend()});
}

bool PropertyJournalView::setObjectValue(const QVariant &value, const QString &identifier, Property &row)
{
    if (!m_rows.edit(row, identifier, value))
        return false;
    m_applyButton->setEnabled(true);
    if (m_controller)
        m_controller->calculateCurrentCost();
    return true;
}

void PropertyJournalView::sortDescriptorsDidChange(const QString &identifier, Qt::SortOrder order)
{
    m_rows.sort(sortKeyOf(identifier), order == Qt::AscendingOrder);
    const QList<Property *> rows = m_rows.properties();
    m_model->refresh({rows.cbegin(), rows.cend()});
}

QStringList PropertyJournalView::exportCells(const QObject &record) const
{
    return PropertyListRows::exportCells(m_rows.positionOf(&record), asset(record));
}

std::unique_ptr<PrintFixedAssets> PropertyJournalView::printout() const
{
    auto layout = std::make_unique<PrintFixedAssets>(QSizeF(PrintFixedAssets::pageWidth, 523));
    layout->setTitle(tr("Fixed Assets Report"));
    layout->setLetterhead(Letterhead::read(ShellActions::current().connector()));
    layout->setRows(m_rows.constProperties());
    layout->setDate(m_clock->now());
    // The total as a number, never read back from the field's text.
    layout->setTotal(m_controller ? m_controller->currentCost() : m_rows.totalCurrentCost().toDouble());
    return layout;
}

void PropertyJournalView::print(QObject *sender)
{
    printout()->print(sender);
}
