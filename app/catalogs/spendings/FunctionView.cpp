#include "FunctionView.h"

#include <CatalogOutline.h>
#include <Formatting.h>
#include <Function.h>

#include <QHeaderView>

FunctionView::FunctionView(QWidget *parent) : ListCatalogPage(tr("Functions Catalog"), parent)
{
    RecordColumn salary = RecordColumn::plain(QStringLiteral("salary"), tr("Salary"));
    salary.text = [](const QObject &record, const QVariant &) {
        return Formatting::amountText(static_cast<const Function &>(record).innerSalary());
    };
    salary.alignment = Qt::AlignRight | Qt::AlignVCenter;
    setColumns({RecordColumn::plain(QStringLiteral("name"), tr("Name")), salary,
                markColumn(QStringLiteral("hidden"), tr("Hidden"), "isHidden")},
               {QStringLiteral("name"), QStringLiteral("salary"), QStringLiteral("hidden")});
    outlineView()->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    outlineView()->header()->setStretchLastSection(false);
    addPlusButton(tr("Add Function"));
}
