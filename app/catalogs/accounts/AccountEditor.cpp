#include "AccountEditor.h"

#include "Account.h"

#include <Bundle.h>
#include <CatalogPopUps.h>
#include <CurrencyStruct.h>
#include <TaggedPopUpButton.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

AccountEditor::AccountEditor(QWidget *popoverParent)
    : CatalogEditor(popoverParent), m_typeSelect(new TaggedPopUpButton(this)),
      m_addTypeButton(new QPushButton(QStringLiteral("+"), this)),
      m_currencySelect(new TaggedPopUpButton(this))
{
    nameField()->setObjectName(QStringLiteral("accountName"));
    m_addTypeButton->setToolTip(tr("Add Account Type"));
    m_addTypeButton->setFixedWidth(32);
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(m_typeSelect, 1);
    typeRow->addWidget(m_addTypeButton);
    form()->addRow(tr("Type:"), typeRow);
    form()->addRow(tr("Currency:"), m_currencySelect);
    initCurrencies();
}

void AccountEditor::setAccountTypes(const QList<AccountType *> &types)
{
    CatalogPopUps::fill(*m_typeSelect, types);
}

void AccountEditor::initCurrencies()
{
    m_currencySelect->clear();
    m_currencySelect->addEntry(QStringLiteral("-----"), 0);
    for (const CurrencyStruct &currency : CurrencyStruct::all()) {
        m_currencySelect->addEntry(currency.shortName(), currency.rawValue());
        const QString flag = Bundle::pathForResource(currency.image(), QString());
        if (!flag.isEmpty())
            m_currencySelect->setItemIcon(m_currencySelect->count() - 1, QIcon(flag));
    }
}

void AccountEditor::showCurrencyMissing()
{
    errorLabel()->setText(tr("Please select currency for account!"));
}

void AccountEditor::bindFields(const QObject &record)
{
    const auto &account = static_cast<const Account &>(record);
    m_typeSelect->selectTag(account.accountTypeID());
    m_currencySelect->selectTag(account.currencyID());
    // The currency of a stored account cannot be changed.
    m_currencySelect->setEnabled(account.id() == 0);
}

void AccountEditor::backBindFields(QObject &record)
{
    auto &account = static_cast<Account &>(record);
    account.setAccountTypeID(m_typeSelect->selectedTag());
    account.setCurrencyID(m_currencySelect->selectedTag());
}

void AccountEditor::clearFields()
{
    m_typeSelect->selectTag(0);
    m_currencySelect->selectTag(0);
    m_currencySelect->setEnabled(true);
}
