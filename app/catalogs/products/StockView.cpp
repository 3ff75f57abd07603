#include "StockView.h"

#include "CatalogOutline.h"
#include "Stock.h"
#include "StockViewController.h"

#include <QPushButton>

StockView::StockView(QWidget *parent) : ListCatalogPage(tr("Warehouses List"), parent)
{
    setColumns({RecordColumn::plain(QStringLiteral("name"), tr("Name")),
                RecordColumn::plain(QStringLiteral("address"), tr("Address")),
                RecordColumn::plain(QStringLiteral("manager"), tr("Responsible")),
                storedFlag(QStringLiteral("default"), tr("Default"), &Stock::isDefault,
                           &StockViewController::setDefault),
                storedFlag(QStringLiteral("hidden"), tr("Hidden"), &Stock::isHidden,
                           &StockViewController::setHidden)},
               {QStringLiteral("name"), QStringLiteral("address"), QStringLiteral("manager")});
    outlineView()->setColumnWidth(0, 200);
    outlineView()->setColumnWidth(1, 260);
    outlineView()->setColumnWidth(2, 180);
    setAddButton(new QPushButton(tr("Add New Warehouse"), this));
}

StockViewController *StockView::controller() const
{
    return static_cast<StockViewController *>(listController());
}

void StockView::setController(StockViewController *controller)
{
    setListController(controller);
}

RecordColumn StockView::storedFlag(const QString &identifier, const QString &title,
                                   bool (Stock::*flag)() const,
                                   bool (StockViewController::*store)(Stock &, bool))
{
    RecordColumn column = RecordColumn::checkBox(identifier, title);
    column.value = [flag](const QObject &record) {
        return QVariant((static_cast<const Stock &>(record).*flag)() ? 1 : 0);
    };
    column.setValue = [this, store](QObject &record, const QVariant &value) {
        StockViewController *stocks = controller();
        if (!stocks)
            return false;
        const bool stored = (stocks->*store)(static_cast<Stock &>(record), value.toInt() == 1);
        // Other rows may have changed too (the default moved).
        reorderRecords(stocks->records());
        return stored;
    };
    return column;
}
