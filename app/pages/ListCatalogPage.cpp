#include "ListCatalogPage.h"

#include "ListCatalogController.h"

#include <RecordListItemModel.h>

#include <QHBoxLayout>

ListCatalogPage::ListCatalogPage(const QString &title, QWidget *parent) : CatalogPage(parent)
{
    setNameAndTip(title);
    setTitleColor(catalogTitleColor());
    outlineView()->setRootIsDecorated(false);
    connect(outlineView(), &CatalogOutline::recordDoubleClicked, this,
            [this](QObject *record, const QRect &rowRect) {
                if (m_controller)
                    m_controller->edit(record, rowRect);
            });
}

ListCatalogController *ListCatalogPage::listController() const
{
    return m_controller;
}

void ListCatalogPage::setListController(ListCatalogController *controller)
{
    m_controller = controller;
}

void ListCatalogPage::setColumns(QList<RecordColumn> columns, const QStringList &sortable)
{
    m_model = new RecordListItemModel(std::move(columns), this);
    m_model->setSortHandler([this](const QString &identifier, Qt::SortOrder order) {
        if (m_controller)
            m_controller->sortRecords(identifier, order == Qt::AscendingOrder);
    });
    outlineView()->setTreeModel(m_model);
    outlineView()->setSortableColumns(sortable);
}

RecordColumn ListCatalogPage::markColumn(const QString &identifier, const QString &title,
                                         const char *property)
{
    RecordColumn column = RecordColumn::checkBox(identifier, title);
    column.value = [property](const QObject &record) {
        return QVariant(record.property(property).toBool() ? 1 : 0);
    };
    column.setValue = [this, property](QObject &record, const QVariant &value) {
        return m_controller && m_controller->storeMark(record, property, value.toInt() == 1);
    };
    return column;
}

QPushButton *ListCatalogPage::addPlusButton(const QString &toolTip)
{
    QPushButton *button = insertPlusButton(toolTip);
    setAddButton(button);
    return button;
}

void ListCatalogPage::setAddButton(QPushButton *button)
{
    m_addButton = button;
    if (buttonBar()->indexOf(button) < 0)
        buttonBar()->insertWidget(0, button);
    connect(button, &QPushButton::clicked, this, [this, button] {
        if (m_controller)
            m_controller->add(button);
    });
}

void ListCatalogPage::showRecords(const QList<QObject *> &records)
{
    if (m_model)
        m_model->setRecords(records);
}

void ListCatalogPage::reorderRecords(const QList<QObject *> &records)
{
    if (m_model)
        m_model->reorder(records);
}

QStringList ListCatalogPage::exportCells(const QObject &record) const
{
    QStringList cells;
    const RecordCells &columns = m_model->cells();
    for (int column = 0; column < columns.count(); ++column) {
        if (columns.column(column).kind == RecordColumn::Kind::CheckBox)
            cells << (columns.value(record, column).toInt() == 1 ? QStringLiteral("yes")
                                                                 : QStringLiteral("no"));
        else
            cells << columns.text(record, column);
    }
    return cells;
}
