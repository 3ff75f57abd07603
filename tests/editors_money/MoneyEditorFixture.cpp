#include "MoneyEditorFixture.h"

#include "MoneyDocumentView.h"
#include "MoneyDocumentViewController.h"

#include <Account.h>
#include <Contragent.h>
#include <ContragentGroup.h>
#include <Currency.h>
#include <Expend.h>
#include <ExpendType.h>
#include <Manager.h>
#include <MoneyDocument.h>
#include <NumberField.h>
#include <StoredRecords.h>
#include <TaggedPopUpButton.h>

#include <ContragentSelectView.h>
#include <ExpendSelectView.h>

#include <QLabel>
#include <QPushButton>

qint64 MoneyEditorFixture::addAccount(const QString &name, qint64 currency, double balance, bool isDefault)
{
    return storedAccount(connector, name, {.currency = currency, .balance = balance, .isDefault = isDefault});
}

qint64 MoneyEditorFixture::addContragent(const QString &name, double balance, qint64 groupID, qint64 ownerID)
{
    return storedContragent(connector, name, {.balance = balance, .group = groupID, .owner = ownerID});
}

qint64 MoneyEditorFixture::addGroup(const QString &name, qint64 parentID)
{
    return storedUnder<ContragentGroup>(connector, name, parentID);
}

qint64 MoneyEditorFixture::addEmployee(const QString &name, double balance, bool hidden)
{
    return storedEmployee(connector, name, {.balance = balance, .hidden = hidden});
}

qint64 MoneyEditorFixture::addExpend(const QString &name, bool isConstant, qint64 typeID)
{
    return storedNamed<Expend>(connector, name, [=](Expend &expend) {
        expend.setIsConstant(isConstant);
        expend.setParentID(typeID);
    });
}

qint64 MoneyEditorFixture::addExpendType(const QString &name, qint64 parentID)
{
    return storedUnder<ExpendType>(connector, name, parentID);
}

void MoneyEditorFixture::setRate(qint64 currency, double rate)
{
    std::unique_ptr<Currency> stored = connector.get<Currency>(currency);
    ASSERT_TRUE(stored);
    stored->setRate(rate);
    ASSERT_EQ(connector.update(*stored), 1);
}

double MoneyEditorFixture::accountBalance(qint64 id)
{
    std::unique_ptr<Account> account = connector.get<Account>(id);
    return account ? account->balance() : -1;
}

int MoneyEditorFixture::storedDocuments()
{
    return static_cast<int>(connector.freeSQL<MoneyDocument>(std::nullopt).size());
}

void MoneyEditorFixture::choose(TaggedPopUpButton *popUp, qint64 tag)
{
    EditorTestSupport::choose(popUp, tag);
}

void MoneyEditorFixture::type(NumberField *field, const QString &text)
{
    EditorTestSupport::type(field, text);
}

QColor MoneyEditorFixture::colourOf(const QLabel *label)
{
    return EditorTestSupport::colourOf(label);
}

void MoneyEditorFixture::pickExpend(MoneyDocumentViewController *editor, const QString &name)
{
    EditorTestSupport::pick(editor->expendSelectView(), editor->view()->selectExpendButton(), name);
}
