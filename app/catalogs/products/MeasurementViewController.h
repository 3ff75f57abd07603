#pragma once

#include "EditorPopover.h"
#include "ModelController.h"
#include "Subscription.h"

#include <QPointer>

#include <memory>
#include <vector>

class Measurement;
class MeasurementView;

class QLineEdit;

// The catalog of units of measure: loads every unit into its page, owns the unit editor
// popover (name and short name) and writes units. Every instance reloads when another one has
// written a unit. The product editor adds a unit through `addMeasurement` and hears back through
// MeasurementsChangedNotification (userInfo "name": the new unit's name after an insert).
class MeasurementViewController : public ModelController
{
    Q_OBJECT

public:
    explicit MeasurementViewController(QObject *parent = nullptr);
    ~MeasurementViewController() override;

    MeasurementView *view() const { return m_view; }
    void setView(MeasurementView *view);
    Measurement *focusedObject() const { return m_focusedObject; }

    EditorPopover *measurementPopover() const { return m_popover; }
    QLineEdit *measurementName() const { return m_name; }
    QLineEdit *measurementShortName() const { return m_shortName; }

    // Opens the editor for a new unit under `sender`.
    void addMeasurement(QWidget *sender);
    // Opens the editor for the page's selected row; nothing without one.
    void editMeasurement();
    // OK: stores the edited unit in one transaction; a name "" is refused and the editor stays.
    void writeMeasurement();
    // Cancel (and Esc): nothing is written; MeasurementsAddCanceledNotification tells a
    // waiting product editor.
    void cancelMeasurementPopover();
    // Stores one listed unit (an in-table edit); true when stored.
    bool updateMeasurement(Measurement &unit);
    // Reads every unit (hidden ones too) into the page, in name order.
    void prepareMeasurements();
    // The name check of the editor: OK only for a name that is not "".
    void checkName();

private:
    void buildPopover();
    void bindFields();
    void postNotification(const QString &insertedName);

    QPointer<MeasurementView> m_view;
    std::vector<std::unique_ptr<Measurement>> m_records;
    std::unique_ptr<Measurement> m_newRecord;
    Measurement *m_focusedObject = nullptr;
    QPointer<EditorPopover> m_popover;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_shortName = nullptr;
    Subscription m_otherWrites;
};
