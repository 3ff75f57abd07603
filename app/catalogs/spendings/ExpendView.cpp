#include "ExpendView.h"

#include "ExpendTree.h"
#include "ExpendViewController.h"

#include <CatalogAddButton.h>
#include <CatalogOutline.h>
#include <RecordTreeItemModel.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>

#include <cstdio>

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// A column of items only: a type row shows nothing in it.
RecordColumn itemColumn(RecordColumn column)
{
    const QString identifier = column.identifier;
    column.value = [identifier](const QObject &record) {
        const auto *item = qobject_cast<const Expend *>(&record);
        return item ? item->valueForIdentifier(identifier) : QVariant();
    };
    return column;
}

} // namespace

ExpendView::ExpendView(QWidget *parent)
    : CatalogPage(parent), m_addButton(CatalogAddButton::compact(tr("Add Spending"), this))
{
    setName(tr("Spendings Catalog"));
    setTip(tr("Spendings Catalog"));
    setTitleColor(catalogTitleColor());
    RecordColumn constant = itemColumn(RecordColumn::checkBox(QStringLiteral("constant"), tr("Constant")));
    constant.setValue = [this](QObject &record, const QVariant &value) {
        return storeMark(record, "isConstant", value.toInt() == 1);
    };
    RecordColumn hidden = itemColumn(RecordColumn::checkBox(QStringLiteral("hidden"), tr("Hidden")));
    hidden.setValue = [this](QObject &record, const QVariant &value) {
        return storeMark(record, "isHidden", value.toInt() == 1);
    };
    m_model = new RecordTreeItemModel(
        {RecordColumn::plain(QStringLiteral("name"), tr("Name")), constant, hidden,
         itemColumn(RecordColumn::plain(QStringLiteral("description"), tr("Description")))},
        ExpendTree::childrenOf, this);
    m_model->setGroupRowTest(ExpendTree::isType);
    m_model->setSortHandler(
        [this](const QString &identifier, Qt::SortOrder order) { sortBy(identifier, order); });
    m_model->setDropHandlers([this](const QString &text, QObject *target) { return canDrop(text, target); },
                             [this](const QString &text, QObject *target) { drop(text, target); });
    CatalogOutline *outline = outlineView();
    outline->setTreeModel(m_model);
    outline->setSortableColumns({QStringLiteral("name")});
    outline->enableDragAndDrop();
    outline->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    outline->header()->setStretchLastSection(true);
    outline->setColumnWidth(0, 280);
    outline->setColumnWidth(1, 90);
    outline->setColumnWidth(2, 90);
    m_addButton->addChoice(tr("Add Spending"), m_controller, &ExpendViewController::addExpend);
    m_addButton->addChoice(tr("Add Spending Type"), m_controller, &ExpendViewController::addExpendType);
    buttonBar()->insertWidget(0, m_addButton);
    routeEdit(m_controller, &ExpendViewController::editExpend);
}

void ExpendView::setController(ExpendViewController *controller)
{
    m_controller = controller;
}

void ExpendView::reloadTree()
{
    m_model->setRoots(m_controller ? ExpendTree::objects(m_controller->tree().roots()) : QList<QObject *>());
}

QStringList ExpendView::exportCells(const QObject &record) const
{
    const auto *item = qobject_cast<const Expend *>(&record);
    const QString name = record.property("name").toString();
    if (!item)
        return {name, QString(), QString(), QString()};
    return {name, yesNo(item->isConstant()), yesNo(item->isHidden()), item->descriptionString()};
}

bool ExpendView::storeMark(QObject &record, const char *property, bool value)
{
    auto *item = qobject_cast<Expend *>(&record);
    if (!item || !m_controller)
        return false;
    item->setProperty(property, value);
    const QPointer<Expend> guard(item);
    const bool stored = m_controller->updateExpend(item, {QString::fromLatin1(property)});
    // A refused write has reloaded the catalog from storage; a record still shown goes back.
    if (!stored && guard)
        item->setProperty(property, !value);
    return stored;
}

bool ExpendView::canDrop(const QString &text, QObject *target) const
{
    if (!m_controller)
        return false;
    const ExpendTree &tree = m_controller->tree();
    return tree.canDrop(tree.itemWithIdentifier(text), qobject_cast<ExpendModel *>(target));
}

void ExpendView::drop(const QString &text, QObject *target)
{
    if (!canDrop(text, target))
        return;
    ExpendModel *node = m_controller->tree().itemWithIdentifier(text);
    auto *into = qobject_cast<ExpendModel *>(target);
    m_controller->tree().move(node, into);
    m_model->refresh(ExpendTree::objects(m_controller->tree().roots()));
    if (!m_controller->storeMove(node, into))
        std::puts("Can't update data");
}

void ExpendView::sortBy(const QString &identifier, Qt::SortOrder order)
{
    if (!m_controller || identifier != QLatin1String("name"))
        return;
    m_controller->tree().sortByName(order == Qt::AscendingOrder);
    m_model->refresh(ExpendTree::objects(m_controller->tree().roots()));
}

ExpendViewController *ExpendView::controller() const
{
    return m_controller;
}
