#pragma once

#include <CatalogAddButton.h>
#include <CatalogPage.h>

#include <QPointer>

class ContragentModel;
class ContragentViewController;
class RecordTreeItemModel;

// The counterparty catalog page: an outline of groups, counterparties and sub-counterparties
// with the columns name, employee, balance (coloured by sign) and hidden (the one editable
// column, stored at once), sorting by name or balance, regrouping by dragging and the table
// export; the add button below.
class ContragentView : public CatalogPage
{
    Q_OBJECT

public:
    explicit ContragentView(QWidget *parent = nullptr);

    void setController(ContragentViewController *controller);
    ContragentViewController *controller() const { return m_controller; }
    RecordTreeItemModel *model() const { return m_model; }
    CatalogAddButton *addButton() const { return m_addButton; }

    // The top level as the controller loaded it (a reset of the outline).
    void setContragents(const QList<ContragentModel *> &roots);
    const QList<ContragentModel *> &contragents() const { return m_contragents; }

    // Sorting as a header click does it: every level by name, or the top two levels by balance
    // and the deeper ones by name.
    void sortBy(const QString &identifier, Qt::SortOrder order);
    // Drop validation and acceptance of a dragged identifier onto a node (nullptr: top level).
    bool canDrop(const QString &identifier, ContragentModel *target) const;
    void drop(const QString &identifier, ContragentModel *target);

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    bool storeHidden(ContragentModel &node, bool hidden);

    QPointer<ContragentViewController> m_controller;
    RecordTreeItemModel *m_model;
    CatalogAddButton *m_addButton;
    QList<ContragentModel *> m_contragents;
};
