#include "AccountView.h"

#include "Account.h"
#include "AccountViewController.h"

#include <Bundle.h>
#include <CatalogOutline.h>
#include <CurrencyStruct.h>
#include <RecordColors.h>

#include <QHeaderView>
#include <QIcon>

namespace {

const Account &accountOf(const QObject &record)
{
    return static_cast<const Account &>(record);
}

RecordColumn currencyColumn()
{
    RecordColumn currency = RecordColumn::plain(QStringLiteral("currency"), AccountView::tr("Currency"));
    currency.value = [](const QObject &) { return QVariant(QString()); };
    currency.decoration = [](const QObject &record) -> QVariant {
        const QString flag = Bundle::pathForResource(
            CurrencyStruct::typeFromInt(accountOf(record).currencyID()).image(), QString());
        return flag.isEmpty() ? QVariant() : QVariant(QIcon(flag));
    };
    currency.alignment = Qt::AlignCenter;
    return currency;
}

} // namespace

AccountView::AccountView(QWidget *parent) : ListCatalogPage(tr("Accounts List"), parent)
{
    RecordColumn balance = RecordColumn::amount(QStringLiteral("balance"), tr("Balance"));
    balance.foreground = [](const QObject &record) {
        return QVariant(RecordColors::balanceColor(accountOf(record).balance()));
    };
    setColumns(
        {currencyColumn(), RecordColumn::plain(QStringLiteral("name"), tr("Name")),
         RecordColumn::plain(QStringLiteral("typeName"), tr("Type")), balance,
         storedFlag(QStringLiteral("default"), tr("Default"), &AccountViewController::setAccountDefault),
         storedFlag(QStringLiteral("hidden"), tr("Hidden"), &AccountViewController::setAccountHidden)},
        {QStringLiteral("currency"), QStringLiteral("name"), QStringLiteral("typeName"),
         QStringLiteral("balance"), QStringLiteral("default"), QStringLiteral("hidden")});
    CatalogOutline *outline = outlineView();
    outline->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    outline->setColumnWidth(0, 70);
    outline->setColumnWidth(2, 180);
    outline->setColumnWidth(3, 130);
    outline->setColumnWidth(4, 70);
    outline->setColumnWidth(5, 70);
    addPlusButton(tr("Add New Account"));
}

RecordColumn AccountView::storedFlag(const QString &identifier, const QString &title,
                                     bool (AccountViewController::*store)(Account *, bool))
{
    RecordColumn column = RecordColumn::checkBox(identifier, title);
    column.setValue = [this, store](QObject &record, const QVariant &value) {
        auto *controller = static_cast<AccountViewController *>(listController());
        return controller && (controller->*store)(static_cast<Account *>(&record), value.toInt() == 1);
    };
    return column;
}

QStringList AccountView::exportCells(const QObject &record) const
{
    QStringList cells = ListCatalogPage::exportCells(record);
    cells[0] = CurrencyStruct::typeFromInt(accountOf(record).currencyID()).shortName();
    return cells;
}
