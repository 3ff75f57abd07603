#pragma once

#include "CatalogPage.h"

#include <RecordColumn.h>
#include <RecordListItemModel.h>

#include <QPointer>

class ListCatalogController;

// The page of a flat catalog: its columns over a RecordListItemModel in the catalog outline
// (no root decoration), the catalog title colour, header sorts, double clicks and the add
// button sent to its ListCatalogController, check boxes stored through it, and the export of
// the model's cells (a check box as "yes"/"no").
class ListCatalogPage : public CatalogPage
{
    Q_OBJECT

public:
    // `title` is the tab's name and tip.
    explicit ListCatalogPage(const QString &title, QWidget *parent = nullptr);

    ListCatalogController *listController() const;
    // Set by ListCatalogController::setListPage.
    void setListController(ListCatalogController *controller);
    RecordListItemModel *listModel() const { return m_model; }
    QPushButton *addButton() const { return m_addButton; }

    // Shows these records afresh (a model reset).
    void showRecords(const QList<QObject *> &records);
    // Shows the same records in a new order or with new values, keeping the selection.
    void reorderRecords(const QList<QObject *> &records);

protected:
    void setColumns(QList<RecordColumn> columns, const QStringList &sortable);
    // A check box showing `property`, stored at once through the controller.
    RecordColumn markColumn(const QString &identifier, const QString &title, const char *property);
    // The add button (a "+" with this tip, or a text button of the page's own), left in the bar.
    QPushButton *addPlusButton(const QString &toolTip);
    void setAddButton(QPushButton *button);

    QStringList exportCells(const QObject &record) const override;

private:
    QPointer<ListCatalogController> m_controller;
    RecordListItemModel *m_model = nullptr;
    QPushButton *m_addButton = nullptr;
};
