#pragma once

#include <QList>
#include <QString>

class Account;
class Connector;

// Writes of accounts from the catalog, through the catalogs' own write (CatalogController::store).
// Posting owns the balance: a whole write puts back the balance stored now, so an editor opened
// before a posting never undoes it, and the record then shows that stored balance; the check
// boxes write their marks alone. At most one account is the default one; marking it and
// clearing the others is one transaction (see DefaultMarks).
class AccountStore
{
public:
    explicit AccountStore(Connector &connector);

    // Inside the caller's transaction: inserts an account with id 0, updates any other with
    // its stored balance. True when stored.
    bool write(Account &account);
    // `write` in a transaction of its own: the catalog's `updateAccount`.
    bool update(Account &account);
    // The hidden check box: a hidden account is never the default one. On failure both flags
    // are as before.
    bool setHidden(Account &account, bool hidden);
    // The default check box: the default account is never hidden, and marking it clears the
    // mark of every other account of `accounts` in the same transaction. On any failure nothing
    // is stored and every flag of `accounts` (and of `account`) is as before.
    bool setDefault(const QList<Account *> &accounts, Account &account, bool isDefault);
    // Why `write` last refused an account ("" for the connector's cause alone).
    const QString &refusal() const { return m_refusal; }

private:
    Connector &m_connector;
    QString m_refusal;
};
