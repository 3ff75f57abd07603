#include "MeasurementView.h"

#include "CatalogOutline.h"
#include "Measurement.h"
#include "MeasurementViewController.h"
#include "PrintMeasurement.h"

#include <QPushButton>

MeasurementView::MeasurementView(QWidget *parent) : ListCatalogPage(tr("Units Catalog"), parent)
{
    setColumns({RecordColumn::plain(QStringLiteral("name"), tr("Name")),
                RecordColumn::plain(QStringLiteral("shorthand"), tr("Short name")),
                markColumn(QStringLiteral("hidden"), tr("Hidden"), "isHidden")},
               {QStringLiteral("name"), QStringLiteral("shorthand"), QStringLiteral("hidden")});
    outlineView()->setColumnWidth(0, 260);
    outlineView()->setColumnWidth(1, 140);
    auto *add = new QPushButton(tr("Add New Unit"), this);
    add->setObjectName(QStringLiteral("addMeasurement"));
    setAddButton(add);
}

MeasurementViewController *MeasurementView::controller() const
{
    return static_cast<MeasurementViewController *>(listController());
}

void MeasurementView::setController(MeasurementViewController *controller)
{
    setListController(controller);
}

void MeasurementView::print(QObject *sender)
{
    QList<const Measurement *> shown;
    for (const QObject *record : model()->records())
        shown.append(static_cast<const Measurement *>(record));
    PrintMeasurement layout;
    layout.setTitle(tr("List of Units"));
    layout.setMeasurements(shown);
    layout.print(sender);
}
