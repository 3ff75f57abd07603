#pragma once

#include "BaseView.h"

#include <QList>
#include <QPointer>

class Measurement;
class MeasurementViewController;
class QPushButton;
class QTableView;
class RecordListItemModel;

// The units page: every unit, hidden ones too, with name, short name and the hidden check box
// (written at once). Header clicks sort; a double click opens the unit editor; the page
// exports its rows and prints them as the list of units.
class MeasurementView : public BaseView
{
    Q_OBJECT

public:
    explicit MeasurementView(QWidget *parent = nullptr);

    MeasurementViewController *controller() const { return m_controller; }
    void setController(MeasurementViewController *controller);
    QTableView *table() const { return m_table; }
    QPushButton *addButton() const { return m_addButton; }
    RecordListItemModel *model() const { return m_model; }

    // The shown units in display order (records the controller keeps).
    const QList<Measurement *> &measurements() const { return m_measurements; }
    void setMeasurements(const QList<Measurement *> &measurements);
    Measurement *selectedMeasurement() const;
    // A widget under which an editor of the selected row opens.
    QWidget *anchorForSelectedRow() const;

    // Sorts by a column: "shorthand" by short name, any other by name.
    void sortByColumn(const QString &identifier, Qt::SortOrder order);

    bool canExportToExcel() const override { return true; }
    void exportToExcel() override;
    // The export's rows: name, short name, "yes"/"no" for hidden.
    QList<QStringList> exportRows() const;
    void print(QObject *sender) override;

private:
    bool setHidden(QObject &record, const QVariant &value);

    QPointer<MeasurementViewController> m_controller;
    QList<Measurement *> m_measurements;
    RecordListItemModel *m_model = nullptr;
    QTableView *m_table = nullptr;
    QPushButton *m_addButton = nullptr;
    QWidget *m_rowAnchor = nullptr;
};
