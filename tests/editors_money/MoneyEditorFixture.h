#pragma once

#include <DocType.h>
#include <EditorTestSupport.h>
#include <PeriodClock.h>
#include <ScriptedAlertPresenter.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class MoneyDocument;
class MoneyDocumentView;
class MoneyDocumentViewController;
class NumberField;
class QLabel;
class TaggedPopUpButton;

// An editor project (EditorTestSupport::openProject), the editors' tab control, a scripted
// alert and helpers that store catalog records and drive the form through its widgets.
class MoneyEditorFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static QDateTime at(int year, int month, int day, int hour = 12);

    qint64 addAccount(const QString &name, qint64 currency = 2, double balance = 0, bool isDefault = false);
    qint64 addContragent(const QString &name, double balance = 0, qint64 groupID = 0, qint64 ownerID = 0);
    qint64 addGroup(const QString &name, qint64 parentID = 0);
    qint64 addEmployee(const QString &name, double balance = 0, bool hidden = false);
    qint64 addExpend(const QString &name, bool isConstant = true, qint64 typeID = 0);
    qint64 addExpendType(const QString &name, qint64 parentID = 0);
    void setRate(qint64 currency, double rate);
    double accountBalance(qint64 id);
    int storedDocuments();

    // A new document of the kind (dated 10 March 2026) or a stored one, opened in a tab.
    MoneyDocumentViewController *openNew(DocType kind);
    MoneyDocumentViewController *openStored(qint64 id);
    MoneyDocumentViewController *open(std::unique_ptr<MoneyDocument> document);

    // What a user does: pick the entry with the tag, type into a field and leave it.
    static void choose(TaggedPopUpButton *popUp, qint64 tag);
    static void type(NumberField *field, const QString &text);
    static QColor colourOf(const QLabel *label);
    // Opens the picker from its button and double-clicks the record of that name.
    static void pickContragent(MoneyDocumentViewController *editor, const QString &name);
    static void pickExpend(MoneyDocumentViewController *editor, const QString &name);

    TestConnector connector;
    FixedPeriodClock clock{at(2026, 3, 15), QTimeZone("Europe/Berlin")};
    std::unique_ptr<EditorTabs> tabs;
    ScriptedAlertPresenter alerts;
};
