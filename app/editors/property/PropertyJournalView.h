#pragma once

#include "PropertyListRows.h"

#include <CatalogPage.h>

#include <QPointer>

#include <memory>

class PeriodClock;
class PrintFixedAssets;
class PropertyJournalViewController;
class QLabel;
class QPushButton;
class RecordTreeItemModel;
struct RecordColumn;

// The fixed-asset list: every asset still held, with its cost, residual value and
// depreciation settings. Whether it depreciates, its period, its residual value and its
// description are edited in the table; the edits stay in memory until Apply, and the total
// of the residual values follows every edit. The list exports and prints as it is shown.
class PropertyJournalView : public CatalogPage
{
    Q_OBJECT

public:
    explicit PropertyJournalView(QWidget *parent = nullptr);
    ~PropertyJournalView() override;

    PropertyJournalViewController *controller() const;
    void setController(PropertyJournalViewController *controller);

    // The listed assets in the order shown.
    QList<Property *> properties() const { return m_rows.properties(); }
    const PropertyListRows &rows() const { return m_rows; }
    PropertyListRows &rows() { return m_rows; }
    // Shows these assets, in this order, in place of the listed ones.
    void setProperties(std::vector<std::unique_ptr<Property>> properties);
    RecordTreeItemModel *table() const { return m_model; }
    QPushButton *applyButton() const { return m_applyButton; }
    // The field that shows the total of the residual values (written by the controller).
    QLabel *currentCostField() const { return m_currentCostField; }

    // Takes an edit of a cell: the row's asset takes the value, Apply is enabled and the total
    // recomputed. False, and nothing changes, when the value is refused.
    bool setObjectValue(const QVariant &value, const QString &identifier, Property &row);
    // The order of the rows after a click on a column's header.
    void sortDescriptorsDidChange(const QString &identifier, Qt::SortOrder order);

    // "now" of the printout's date; the system clock unless a test sets another.
    void setClock(const PeriodClock &clock) { m_clock = &clock; }
    // The printout of the list as it is shown, ready to print.
    std::unique_ptr<PrintFixedAssets> printout() const;
    void print(QObject *sender) override;

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    QList<RecordColumn> columns();
    void reloadData();

    PropertyListRows m_rows;
    QPointer<PropertyJournalViewController> m_controller;
    RecordTreeItemModel *m_model;
    QPushButton *m_applyButton;
    QLabel *m_currentCostField;
    const PeriodClock *m_clock;
};
