#pragma once

#include "ListCatalogPage.h"

class MeasurementViewController;

// The units page: every unit, hidden ones too, with name, short name and the hidden check box
// (written at once). Header clicks sort (the short-name column by short name, the others by
// name); a double click opens the unit editor; the page exports its rows and prints them as
// the list of units.
class MeasurementView : public ListCatalogPage
{
    Q_OBJECT

public:
    explicit MeasurementView(QWidget *parent = nullptr);

    MeasurementViewController *controller() const;
    void setController(MeasurementViewController *controller);
    RecordListItemModel *model() const { return listModel(); }

    void print(QObject *sender) override;
};
