#pragma once

#include <CatalogEditor.h>

class AccountType;
class QPushButton;
class TaggedPopUpButton;

// The account editor: name, account type (with a button that adds a type) and currency. The
// type is chosen by the account's `accountTypeID`; the currency of a stored account is fixed.
class AccountEditor : public CatalogEditor
{
    Q_OBJECT

public:
    explicit AccountEditor(QWidget *popoverParent);

    // The type pop-up (the editor's `initAccountTypeSelect`): the empty item (tag 0), then every
    // type of the list in order.
    void setAccountTypes(const QList<AccountType *> &types);
    // "-----" (tag 0), then the 13 codes with their flags, tagged 1 to 13.
    void initCurrencies();

    TaggedPopUpButton *accountTypeSelect() const { return m_typeSelect; }
    TaggedPopUpButton *currencySelect() const { return m_currencySelect; }
    QPushButton *addTypeButton() const { return m_addTypeButton; }
    // "Please select currency for account!" in the message line.
    void showCurrencyMissing();

protected:
    void bindFields(const QObject &record) override;
    void backBindFields(QObject &record) override;
    void clearFields() override;

private:
    TaggedPopUpButton *m_typeSelect;
    QPushButton *m_addTypeButton;
    TaggedPopUpButton *m_currencySelect;
};
