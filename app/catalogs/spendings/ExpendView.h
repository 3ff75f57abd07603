#pragma once

#include <CatalogAddButton.h>
#include <CatalogPage.h>

#include <QPointer>

class ExpendModel;
class ExpendViewController;
class RecordTreeItemModel;

// The spending catalog page: types and items in one outline (name, constant, hidden,
// description), the two marks of an item stored where they are ticked, regrouping by dragging,
// sorting by name at every depth, and the export of the whole tree.
class ExpendView : public CatalogPage
{
    Q_OBJECT

public:
    explicit ExpendView(QWidget *parent = nullptr);

    void setController(ExpendViewController *controller);
    ExpendViewController *controller() const;
    RecordTreeItemModel *treeModel() const { return m_model; }
    CatalogAddButton *addButton() const { return m_addButton; }

    // Shows the controller's tree afresh.
    void reloadTree();

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    bool storeMark(QObject &record, const char *property, bool value);
    bool canDrop(const QString &text, QObject *target) const;
    void drop(const QString &text, QObject *target);
    void sortBy(const QString &identifier, Qt::SortOrder order);

    QPointer<ExpendViewController> m_controller;
    RecordTreeItemModel *m_model;
    CatalogAddButton *m_addButton;
};
