#include "ManagerView.h"

#include <CatalogOutline.h>
#include <Formatting.h>
#include <Manager.h>

#include <QHeaderView>

namespace {

QVariant balanceColour(const QObject &record)
{
    const auto &manager = static_cast<const Manager &>(record);
    return manager.balance() == 0 ? QColor(Qt::black) : manager.balanceFontColor();
}

} // namespace

ManagerView::ManagerView(QWidget *parent) : ListCatalogPage(tr("Employeies List"), parent)
{
    RecordColumn balance = RecordColumn::plain(QStringLiteral("balance"), tr("Balance"));
    balance.text = [](const QObject &record, const QVariant &) {
        return Formatting::amountText(static_cast<const Manager &>(record).innerBalance());
    };
    balance.foreground = balanceColour;
    balance.alignment = Qt::AlignRight | Qt::AlignVCenter;
    setColumns({RecordColumn::plain(QStringLiteral("name"), tr("Name")),
                RecordColumn::plain(QStringLiteral("function"), tr("Function")), balance,
                markColumn(QStringLiteral("hidden"), tr("Hidden"), "isHidden")},
               {QStringLiteral("name"), QStringLiteral("function"), QStringLiteral("balance"),
                QStringLiteral("hidden")});
    outlineView()->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    outlineView()->header()->setStretchLastSection(false);
    addPlusButton(tr("Add New Emplyee"));
}
