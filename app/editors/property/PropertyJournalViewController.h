#pragma once

#include <Decimal.h>
#include <ModelController.h>
#include <NotificationCenter.h>

#include <QPointer>

class Connector;
class PropertyJournalView;
class QLabel;
class QPushButton;

// The controller of the fixed-asset list: loads the assets still held (sold date 0) into its
// page, keeps the total of their residual values, stores every listed asset in one
// transaction when Apply is pressed, and loads the list again when the stored assets change
// (a fixed-asset document confirmed, a month closed). Its own Apply does not reload the list.
class PropertyJournalViewController : public ModelController
{
    Q_OBJECT

public:
    explicit PropertyJournalViewController(PropertyJournalView *view, QObject *parent = nullptr);
    ~PropertyJournalViewController() override;

    PropertyJournalView *view() const { return m_view; }
    QPushButton *applyButton() const;
    // The field showing the total; the number itself is currentCost().
    QLabel *currentCostField() const;
    // The total of the residual values as last computed.
    double currentCost() const { return m_currentCost.toDouble(); }

    void prepareProperties();
    void calculateCurrentCost();
    // Stores every listed asset; on a refused write nothing stays stored and the stored list is
    // shown again. Apply is disabled either way.
    void applyChanges();
    void updateProperties(const Notification &notification);

private:
    Connector &connector() const;
    bool storeProperties();

    QPointer<PropertyJournalView> m_view;
    Decimal m_currentCost;
    Subscription m_propertiesChanged;
};
