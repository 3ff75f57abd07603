#include "AccountTypeLinks.h"

#include "Account.h"
#include "RecordCopy.h"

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
    const AccountType *type = id == 0 ? nullptr : typeWithID(types, id);
    return type ? RecordCopy::copyOf(*type) : std::make_unique<AccountType>();
}

void AccountTypeLinks::link(const QList<Account *> &accounts, const QList<AccountType *> &types)
{
    for (Account *account : accounts)
        account->setAccountType(linkedType(types, account->accountTypeID()).release());
}
