#include "AccountView.h"

#include "Account.h"
#include "AccountViewController.h"

#include <Bundle.h>
#include <CatalogOutline.h>
#include <CurrencyStruct.h>
#include <Formatting.h>
#include <RecordColors.h>
#include <RecordTreeItemModel.h>

#include <QHeaderView>
#include <QIcon>

namespace {

const Account &accountOf(const QObject &record)
{
    return static_cast<const Account &>(record);
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

QList<QObject *> objects(const QList<Account *> &accounts)
{
    return {accounts.cbegin(), accounts.cend()};
}

RecordColumn markColumn(const QString &identifier, const QString &title,
                        std::function<bool(Account *, bool)> store)
{
    RecordColumn column = RecordColumn::checkBox(identifier, title);
    column.setValue = [store](QObject &record, const QVariant &value) {
        return store(static_cast<Account *>(&record), value.toInt() == 1);
    };
    return column;
}

} // namespace

AccountView::AccountView(QWidget *parent)
    : CatalogPage(parent), m_addButton(insertPlusButton(tr("Add New Account")))
{
    setName(tr("Accounts List"));
    setTip(tr("Accounts List"));
    setTitleColor(catalogTitleColor());
    RecordColumn currency = RecordColumn::plain(QStringLiteral("currency"), tr("Currency"));
    currency.value = [](const QObject &) { return QVariant(QString()); };
    currency.decoration = [](const QObject &record) -> QVariant {
        const QString flag = Bundle::pathForResource(
            CurrencyStruct::typeFromInt(accountOf(record).currencyID()).image(), QString());
        return flag.isEmpty() ? QVariant() : QVariant(QIcon(flag));
    };
    currency.alignment = Qt::AlignCenter;
    RecordColumn balance = RecordColumn::amount(QStringLiteral("balance"), tr("Balance"));
    balance.foreground = [](const QObject &record) {
        return QVariant(RecordColors::balanceColor(accountOf(record).balance()));
    };
    auto storeDefault = [this](Account *account, bool value) {
        return m_controller && m_controller->setAccountDefault(account, value);
    };
    auto storeHidden = [this](Account *account, bool value) {
        return m_controller && m_controller->setAccountHidden(account, value);
    };
    m_model = new RecordTreeItemModel(
        {currency, RecordColumn::plain(QStringLiteral("name"), tr("Name")),
         RecordColumn::plain(QStringLiteral("typeName"), tr("Type")), balance,
         markColumn(QStringLiteral("default"), tr("Default"), storeDefault),
         markColumn(QStringLiteral("hidden"), tr("Hidden"), storeHidden)},
        [](const QObject &) { return QList<QObject *>(); }, this);
    m_model->setSortHandler(
        [this](const QString &identifier, Qt::SortOrder order) { sortBy(identifier, order); });
    CatalogOutline *outline = outlineView();
    outline->setTreeModel(m_model);
    outline->setRootIsDecorated(false);
    outline->setSortableColumns({QStringLiteral("currency"), QStringLiteral("name"),
                                 QStringLiteral("typeName"), QStringLiteral("balance"),
                                 QStringLiteral("default"), QStringLiteral("hidden")});
    outline->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    outline->setColumnWidth(0, 70);
    outline->setColumnWidth(2, 180);
    outline->setColumnWidth(3, 130);
    outline->setColumnWidth(4, 70);
    outline->setColumnWidth(5, 70);
    routeAdd(m_addButton, m_controller, &AccountViewController::addAccount);
    routeEdit(m_controller, &AccountViewController::editAccount);
}

void AccountView::reloadData()
{
    m_model->setRoots(m_controller ? objects(m_controller->accounts()) : QList<QObject *>());
}

void AccountView::refreshRows()
{
    m_model->refresh(m_controller ? objects(m_controller->accounts()) : QList<QObject *>());
}

QStringList AccountView::exportCells(const QObject &record) const
{
    const Account &account = accountOf(record);
    return {CurrencyStruct::typeFromInt(account.currencyID()).shortName(),
            account.name(),
            account.accountTypeName(),
            Formatting::amountText(account.balance()),
            yesNo(account.isDefault()),
            yesNo(account.isHidden())};
}

void AccountView::sortBy(const QString &identifier, Qt::SortOrder order)
{
    if (!m_controller)
        return;
    const QString key = identifier == QLatin1String("typeName") ? QStringLiteral("type") : identifier;
    m_controller->sortAccounts(key, order == Qt::AscendingOrder);
    refreshRows();
}

void AccountView::setController(AccountViewController *controller)
{
    m_controller = controller;
}

AccountViewController *AccountView::controller() const
{
    return m_controller;
}
