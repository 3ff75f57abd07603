#include "AccountTypeView.h"

#include "AccountType.h"
#include "AccountTypeViewController.h"

#include <CatalogOutline.h>
#include <RecordTreeItemModel.h>

#include <QHeaderView>
#include <QPointer>

namespace {

QList<QObject *> objects(const QList<AccountType *> &types)
{
    return {types.cbegin(), types.cend()};
}

} // namespace

AccountTypeView::AccountTypeView(QWidget *parent)
    : CatalogPage(parent), m_addButton(insertPlusButton(tr("Add Account Type")))
{
    setName(tr("Account Types Catalog"));
    setTip(tr("Account Types Catalog"));
    setTitleColor(catalogTitleColor());
    RecordColumn hidden = RecordColumn::checkBox(QStringLiteral("hidden"), tr("Hidden"));
    hidden.value = [](const QObject &record) { return record.property("isHidden"); };
    hidden.setValue = [this](QObject &record, const QVariant &value) {
        return storeHidden(record, value.toInt() == 1);
    };
    m_model = new RecordTreeItemModel(
        {RecordColumn::plain(QStringLiteral("name"), tr("Name")),
         RecordColumn::plain(QStringLiteral("description"), tr("Description")), hidden},
        [](const QObject &) { return QList<QObject *>(); }, this);
    m_model->setSortHandler(
        [this](const QString &identifier, Qt::SortOrder order) { sortBy(identifier, order); });
    CatalogOutline *outline = outlineView();
    outline->setTreeModel(m_model);
    outline->setRootIsDecorated(false);
    outline->setSortableColumns(
        {QStringLiteral("name"), QStringLiteral("description"), QStringLiteral("hidden")});
    outline->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    outline->setColumnWidth(0, 240);
    outline->setColumnWidth(2, 70);
    routeAdd(m_addButton, m_controller, &AccountTypeViewController::addAccountType);
    routeEdit(m_controller, &AccountTypeViewController::editAccountType);
}

void AccountTypeView::reloadData()
{
    m_model->setRoots(m_controller ? objects(m_controller->accountTypes()) : QList<QObject *>());
}

QStringList AccountTypeView::exportCells(const QObject &record) const
{
    const auto &type = static_cast<const AccountType &>(record);
    return {type.name(), type.descriptionString(),
            type.isHidden() ? QStringLiteral("yes") : QStringLiteral("no")};
}

bool AccountTypeView::storeHidden(QObject &record, bool hidden)
{
    auto *type = qobject_cast<AccountType *>(&record);
    if (!type || !m_controller)
        return false;
    type->setIsHidden(hidden);
    const QPointer<AccountType> guard(type);
    const bool stored = m_controller->updateAccountType(type);
    // A refused write has reloaded the list from storage; a record still shown goes back.
    if (!stored && guard)
        type->setIsHidden(!hidden);
    return stored;
}

void AccountTypeView::sortBy(const QString &identifier, Qt::SortOrder order)
{
    if (!m_controller)
        return;
    m_controller->sortAccountTypes(identifier, order == Qt::AscendingOrder);
    m_model->refresh(objects(m_controller->accountTypes()));
}

void AccountTypeView::setController(AccountTypeViewController *controller)
{
    m_controller = controller;
}

AccountTypeViewController *AccountTypeView::controller() const
{
    return m_controller;
}
