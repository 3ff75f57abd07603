#pragma once

#include "CatalogController.h"
#include "MeasurementEditor.h"
#include "MeasurementView.h"
#include "Subscription.h"

#include <QPointer>

#include <memory>
#include <vector>

class Measurement;

class QWidget;

// The catalog of units of measure: loads every unit into its page, owns the unit editor and
// writes units. Every instance reloads when another one has written a unit. The product
// editor adds a unit through `addMeasurement` and hears back through
// MeasurementsChangedNotification (userInfo "name" and "id" of the new unit after an insert;
// neither after other unit writes) or MeasurementsAddCanceledNotification.
class MeasurementViewController : public CatalogController
{
    Q_OBJECT

public:
    explicit MeasurementViewController(QObject *parent = nullptr);
    ~MeasurementViewController() override;

    MeasurementView *view() const { return m_view; }
    // The page, whose list this controller fills; the editor's popover belongs to it.
    void setView(MeasurementView *view);
    // Without a page (the product editor's own instance) the editor's popover belongs here.
    void setPopoverParent(QWidget *parent);
    MeasurementEditor *editor() const { return m_editor; }

    // Opens the editor for a new unit under `sender`.
    void addMeasurement(QWidget *sender);
    // Opens the editor for a listed unit, under its row.
    void editMeasurement(const Measurement *unit, QWidget *viewport, const QRect &rowRect);
    // Stores one listed unit (an in-table edit); true when stored.
    bool updateMeasurement(Measurement &unit);
    // Reads every unit (hidden ones too) into the page, in name order.
    void prepareMeasurements();

private:
    MeasurementEditor *ensureEditor();
    void writeMeasurement(QObject *record);
    void cancelMeasurementPopover();
    void postNotification(const QString &insertedName, qint64 insertedID);

    QPointer<MeasurementView> m_view;
    QPointer<QWidget> m_popoverParent;
    QPointer<MeasurementEditor> m_editor;
    std::vector<std::unique_ptr<Measurement>> m_records;
    Subscription m_otherWrites;
};
