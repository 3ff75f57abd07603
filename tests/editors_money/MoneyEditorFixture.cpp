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
#include <TaggedPopUpButton.h>

#include <ContragentSelectView.h>
#include <ExpendSelectView.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

void MoneyEditorFixture::SetUp()
{
    ASSERT_TRUE(EditorTestSupport::openProject(connector));
    tabs = std::make_unique<EditorTabs>();
}

void MoneyEditorFixture::TearDown()
{
    tabs.reset();
    // Pages of closed editors are deleted once their click is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QDateTime MoneyEditorFixture::at(int year, int month, int day, int hour)
{
    return EditorTestSupport::at(year, month, day, hour);
}

qint64 MoneyEditorFixture::addAccount(const QString &name, qint64 currency, double balance, bool isDefault)
{
    Account account;
    account.setName(name);
    account.setCurrencyID(currency);
    account.setBalance(balance);
    account.setIsDefault(isDefault);
    return stored(connector, account);
}

qint64 MoneyEditorFixture::addContragent(const QString &name, double balance, qint64 groupID, qint64 ownerID)
{
    Contragent contragent;
    contragent.setName(name);
    contragent.setBalance(balance);
    contragent.setParentID(groupID);
    contragent.setParentContragentID(ownerID);
    return stored(connector, contragent);
}

qint64 MoneyEditorFixture::addGroup(const QString &name, qint64 parentID)
{
    ContragentGroup group;
    group.setName(name);
    group.setParentID(parentID);
    return stored(connector, group);
}

qint64 MoneyEditorFixture::addEmployee(const QString &name, double balance, bool hidden)
{
    Manager employee;
    employee.setName(name);
    employee.setBalance(balance);
    employee.setIsHidden(hidden);
    return stored(connector, employee);
}

qint64 MoneyEditorFixture::addExpend(const QString &name, bool isConstant, qint64 typeID)
{
    Expend expend;
    expend.setName(name);
    expend.setIsConstant(isConstant);
    expend.setParentID(typeID);
    return stored(connector, expend);
}

qint64 MoneyEditorFixture::addExpendType(const QString &name, qint64 parentID)
{
    ExpendType type;
    type.setName(name);
    type.setParentID(parentID);
    return stored(connector, type);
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

MoneyDocumentViewController *MoneyEditorFixture::openNew(DocType kind)
{
    auto document = std::make_unique<MoneyDocument>();
    document->setDocTypeAndTypeID(kind);
    document->setInnerDate(at(2026, 3, 10));
    return open(std::move(document));
}

MoneyDocumentViewController *MoneyEditorFixture::openStored(qint64 id)
{
    return tabs->openStoredEditor<MoneyDocumentViewController, MoneyDocument>(id, connector, clock);
}

MoneyDocumentViewController *MoneyEditorFixture::open(std::unique_ptr<MoneyDocument> document)
{
    return tabs->openEditor<MoneyDocumentViewController>(std::move(document), connector, clock);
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

void MoneyEditorFixture::pickContragent(MoneyDocumentViewController *editor, const QString &name)
{
    EditorTestSupport::pick(editor->contragentSelectView(), editor->view()->selectContragentButton(), name);
}

void MoneyEditorFixture::pickExpend(MoneyDocumentViewController *editor, const QString &name)
{
    EditorTestSupport::pick(editor->expendSelectView(), editor->view()->selectExpendButton(), name);
}
