#pragma once

#include "AccountType.h"
#include "AccountTypeEditor.h"
#include "AccountTypeView.h"

#include <CatalogController.h>

#include <QPointer>
#include <QRect>

#include <memory>
#include <vector>

class QWidget;

// The account type catalog: loads the types in name order, runs the type editor (also for the
// account editor, which adds a type from inside itself) and stores the hidden mark. Every
// stored type is announced by AccountTypeChangedNotification, with the new type's "name" and
// "id" in the details after an insert; a cancelled editor by AccountTypeAddCanceledNotification.
class AccountTypeViewController : public CatalogController
{
    Q_OBJECT

public:
    explicit AccountTypeViewController(AccountTypeView *view, QObject *parent = nullptr);
    ~AccountTypeViewController() override;

    AccountTypeView *view() const { return m_view; }
    const QList<AccountType *> &accountTypes() const { return m_list; }
    AccountTypeEditor *editor() const { return m_editor; }

    void prepareAccountTypes();
    // "description" sorts by description, any other key by name.
    void sortAccountTypes(const QString &key, bool ascending);
    void addAccountType(QWidget *anchor);
    void editAccountType(AccountType *type, const QRect &rowRect);
    // The hidden mark stored in its own transaction; a failure reloads the list.
    bool updateAccountType(AccountType *type);

private:
    void writeAccountType(QObject *record);

    QPointer<AccountTypeView> m_view;
    QPointer<AccountTypeEditor> m_editor;
    std::vector<std::unique_ptr<AccountType>> m_types;
    QList<AccountType *> m_list;
};
