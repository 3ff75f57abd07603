#pragma once

#include "ListCatalogController.h"
#include "MeasurementEditor.h"
#include "MeasurementView.h"
#include "Subscription.h"

#include <QPointer>

class Measurement;
class QWidget;

// The catalog of units of measure: loads every unit into its page, owns the unit editor and
// writes units. Every instance reloads when another one has written a unit. The product
// editor adds a unit through `addMeasurement` and hears back through
// MeasurementsChangedNotification (userInfo "name" and "id" of the new unit after an insert;
// neither after other unit writes) or MeasurementsAddCanceledNotification.
class MeasurementViewController : public ListCatalogController
{
    Q_OBJECT

public:
    explicit MeasurementViewController(QObject *parent = nullptr);

    MeasurementView *view() const { return static_cast<MeasurementView *>(listPage()); }
    // The page, whose list this controller fills; the editor's popover belongs to it.
    void setView(MeasurementView *view);
    // Without a page (the product editor's own instance) the editor's popover belongs here;
    // the editor is then made on first use.
    void setPopoverParent(QWidget *parent) { m_popoverParent = parent; }
    MeasurementEditor *editor();

    // Opens the editor for a new unit under `sender`.
    void addMeasurement(QWidget *sender)
    {
        editor();
        add(sender);
    }
    // Reads every unit (hidden ones too) into the page, in name order.
    void prepareMeasurements() { load(); }

protected:
    void announce(QObject &written, bool inserted) override;
    void editorCancelled() override;

private:
    QPointer<QWidget> m_popoverParent;
    Subscription m_otherWrites;
};
