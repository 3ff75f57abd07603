#pragma once

#include "AccountType.h"
#include "AccountTypeEditor.h"
#include "AccountTypeView.h"

#include <ListCatalogController.h>

class QWidget;

// The account type catalog: loads the types in name order, runs the type editor (also for the
// account editor, which adds a type from inside itself) and stores the hidden mark. Every
// stored type is announced by AccountTypeChangedNotification, with the new type's "name" and
// "id" in the details after an insert; a cancelled editor by AccountTypeAddCanceledNotification.
class AccountTypeViewController : public ListCatalogController
{
    Q_OBJECT

public:
    explicit AccountTypeViewController(AccountTypeView *view, QObject *parent = nullptr);

    AccountTypeView *view() const { return static_cast<AccountTypeView *>(listPage()); }
    QList<AccountType *> accountTypes() const { return recordsAs<AccountType>(); }
    AccountTypeEditor *editor() const { return static_cast<AccountTypeEditor *>(listEditor()); }

    void prepareAccountTypes() { load(); }
    void addAccountType(QWidget *anchor) { add(anchor); }

protected:
    void editorCancelled() override;
};
