#include "AccountTypeViewController.h"

#include <Constants.h>
#include <NotificationCenter.h>

AccountTypeViewController::AccountTypeViewController(AccountTypeView *view, QObject *parent)
    : ListCatalogController(AccountType::staticMetaObject, parent)
{
    setListPage(view);
    setEditor(new AccountTypeEditor(view), tr("Add Account Type"), tr("Edit Account Type"));
    setChangeNotification(AccountTypeChangedNotification, {QStringLiteral("name"), QStringLiteral("id")});
    setSortText(QStringLiteral("description"),
                [](const QObject &type) { return type.property("descriptionString").toString(); });
}

void AccountTypeViewController::editorCancelled()
{
    notificationCenter().post(AccountTypeAddCanceledNotification, this);
}
