#pragma once

#include <QList>

#include <memory>

class Account;
class AccountType;

// Links accounts to their types by `accountTypeID`. An account owns its linked type, so each
// link is a copy of the catalog's type; an id that is not in the catalog (0 included) gives a
// new, unsaved "New Account Type". Run after every load and every change of the types, so an
// account never shows or stores a type other than its own.
class AccountTypeLinks
{
public:
    // The first type with that id, or nullptr: the catalog's `getAccountTypeWithID`.
    static AccountType *typeWithID(const QList<AccountType *> &types, qint64 id);
    // A copy of the type with that id, or a new placeholder type; never null.
    static std::unique_ptr<AccountType> linkedType(const QList<AccountType *> &types, qint64 id);
    static void link(const QList<Account *> &accounts, const QList<AccountType *> &types);
};
