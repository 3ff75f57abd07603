#pragma once

#include "CatalogPage.h"

#include <QList>
#include <QPointer>

class Measurement;
class MeasurementViewController;
class QPushButton;
class RecordTreeItemModel;

// The units page: every unit, hidden ones too, with name, short name and the hidden check box
// (written at once). Header clicks sort (the short-name column by short name, the others by
// name); a double click opens the unit editor; the page exports its rows and prints them as
// the list of units.
class MeasurementView : public CatalogPage
{
    Q_OBJECT

public:
    explicit MeasurementView(QWidget *parent = nullptr);

    MeasurementViewController *controller() const { return m_controller; }
    void setController(MeasurementViewController *controller);
    QPushButton *addButton() const { return m_addButton; }
    RecordTreeItemModel *model() const { return m_model; }

    // The shown units in display order (records the controller keeps).
    const QList<Measurement *> &measurements() const { return m_measurements; }
    void setMeasurements(const QList<Measurement *> &measurements);

    void sortByColumn(const QString &identifier, Qt::SortOrder order);
    void print(QObject *sender) override;

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    bool setHidden(QObject &record, const QVariant &value);

    QPointer<MeasurementViewController> m_controller;
    QList<Measurement *> m_measurements;
    RecordTreeItemModel *m_model = nullptr;
    QPushButton *m_addButton = nullptr;
};
