#pragma once

#include <CatalogPage.h>

#include <QPointer>

class DeleteBasisViewController;
class QPushButton;
class RecordTreeItemModel;

// The page of the bases for write-off: one column of names, sorted by name either way by a
// header click; a double click edits a basis, the add button adds one. It exports nothing.
class DeleteBasisView : public CatalogPage
{
    Q_OBJECT

public:
    explicit DeleteBasisView(QWidget *parent = nullptr);

    void setController(DeleteBasisViewController *controller);
    DeleteBasisViewController *controller() const;
    RecordTreeItemModel *treeModel() const { return m_model; }
    QPushButton *addButton() const { return m_addButton; }

    // Shows the controller's list afresh.
    void reloadData();

    bool canExportToExcel() const override { return false; }
    void exportToExcel() override {}

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    void sortBy(Qt::SortOrder order);

    QPointer<DeleteBasisViewController> m_controller;
    RecordTreeItemModel *m_model;
    QPushButton *m_addButton;
};
