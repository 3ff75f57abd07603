#include "StockView.h"

#include "CatalogOutline.h"
#include "NameOrder.h"
#include "RecordTreeItemModel.h"
#include "Stock.h"
#include "StockViewController.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace {
QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

RecordColumn flagColumn(const QString &identifier, const QString &title, bool (Stock::*flag)() const)
{
    RecordColumn column = RecordColumn::checkBox(identifier, title);
    column.value = [flag](const QObject &record) {
        return QVariant((static_cast<const Stock &>(record).*flag)() ? 1 : 0);
    };
    return column;
}
} // namespace

StockView::StockView(QWidget *parent) : CatalogPage(parent)
{
    setName(tr("Warehouses List"));
    setTip(tr("Warehouses List"));
    setTitleColor(QColor::fromRgbF(0.196f, 0.396f, 0.282f, 1.0f));

    RecordColumn isDefault = flagColumn(QStringLiteral("default"), tr("Default"), &Stock::isDefault);
    isDefault.setValue = [this](QObject &record, const QVariant &value) {
        return setFlag(record, true, value);
    };
    RecordColumn hidden = flagColumn(QStringLiteral("hidden"), tr("Hidden"), &Stock::isHidden);
    hidden.setValue = [this](QObject &record, const QVariant &value) {
        return setFlag(record, false, value);
    };
    m_model = new RecordTreeItemModel(
        {RecordColumn::plain(QStringLiteral("name"), tr("Name")),
         RecordColumn::plain(QStringLiteral("address"), tr("Address")),
         RecordColumn::plain(QStringLiteral("manager"), tr("Responsible")), isDefault, hidden},
        [](const QObject &) { return QList<QObject *>(); }, this);
    m_model->setSortHandler(
        [this](const QString &identifier, Qt::SortOrder order) { sortByColumn(identifier, order); });
    outlineView()->setTreeModel(m_model);
    outlineView()->setSortableColumns(
        {QStringLiteral("name"), QStringLiteral("address"), QStringLiteral("manager")});
    outlineView()->setRootIsDecorated(false);
    outlineView()->setColumnWidth(0, 200);
    outlineView()->setColumnWidth(1, 260);
    outlineView()->setColumnWidth(2, 180);

    m_addButton = new QPushButton(tr("Add New Warehouse"), this);
    buttonBar()->insertWidget(0, m_addButton);
    routeAdd(m_addButton, m_controller, &StockViewController::addStock);
    routeEdit(m_controller, &StockViewController::editStock);
}

void StockView::setController(StockViewController *controller)
{
    m_controller = controller;
}

void StockView::setStocks(const QList<Stock *> &stocks)
{
    m_stocks = stocks;
    m_model->setRoots(QList<QObject *>(stocks.begin(), stocks.end()));
}

bool StockView::setFlag(QObject &record, bool isDefault, const QVariant &value)
{
    if (!m_controller)
        return false;
    auto &stock = static_cast<Stock &>(record);
    const bool on = value.toInt() == 1;
    const bool stored = isDefault ? m_controller->setDefault(stock, on) : m_controller->setHidden(stock, on);
    // Other rows may have changed too (the default moved).
    m_model->refresh(QList<QObject *>(m_stocks.begin(), m_stocks.end()));
    return stored;
}

void StockView::sortByColumn(const QString &identifier, Qt::SortOrder order)
{
    NameOrder::stableSortByName(m_stocks, [&identifier](const Stock *stock) {
        if (identifier == QLatin1String("name"))
            return stock->name();
        if (identifier == QLatin1String("address"))
            return stock->address();
        return stock->managerName();
    });
    if (order == Qt::DescendingOrder)
        std::reverse(m_stocks.begin(), m_stocks.end());
    m_model->refresh(QList<QObject *>(m_stocks.begin(), m_stocks.end()));
}

QStringList StockView::exportCells(const QObject &record) const
{
    const auto &stock = static_cast<const Stock &>(record);
    return {stock.name(), stock.address(), stock.managerName(), yesNo(stock.isDefault()),
            yesNo(stock.isHidden())};
}
