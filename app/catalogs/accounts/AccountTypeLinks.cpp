#include "AccountTypeLinks.h"

#include "Account.h"

AccountType *AccountTypeLinks::typeWithID(const QList<AccountType *> &types, qint64 id)
{
    for (AccountType *type : types) {
        if (type->id() == id)
            return type;
    }
    return nullptr;
}

std::unique_ptr<AccountType> AccountTypeLinks::linkedType(const QList<AccountType *> &types, qint64 id)
{
    auto copy = std::make_unique<AccountType>();
    const AccountType *type = id == 0 ? nullptr : typeWithID(types, id);
    if (!type)
        return copy;
    copy->setId(type->id());
    copy->setName(type->name());
    copy->setDescriptionString(type->descriptionString());
    copy->setIsHidden(type->isHidden());
    return copy;
}

void AccountTypeLinks::link(const QList<Account *> &accounts, const QList<AccountType *> &types)
{
    for (Account *account : accounts)
        account->setAccountType(linkedType(types, account->accountTypeID()).release());
}
