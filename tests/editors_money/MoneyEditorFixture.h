#pragma once

#include <ContragentSelectView.h>
#include <DocumentEditorFixture.h>
#include <MoneyDocumentView.h>
#include <MoneyDocumentViewController.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class NumberField;
class QLabel;
class TaggedPopUpButton;

// The money editor over an editor project, with helpers that store catalog records and drive
// the form through its widgets.
class MoneyEditorFixture : public DocumentEditorFixture<MoneyDocumentViewController, MoneyDocument>
{
protected:
    qint64 addAccount(const QString &name, qint64 currency = 2, double balance = 0, bool isDefault = false);
    qint64 addContragent(const QString &name, double balance = 0, qint64 groupID = 0, qint64 ownerID = 0);
    qint64 addGroup(const QString &name, qint64 parentID = 0);
    qint64 addEmployee(const QString &name, double balance = 0, bool hidden = false);
    qint64 addExpend(const QString &name, bool isConstant = true, qint64 typeID = 0);
    qint64 addExpendType(const QString &name, qint64 parentID = 0);
    void setRate(qint64 currency, double rate);
    double accountBalance(qint64 id);
    int storedDocuments();

    // What a user does: pick the entry with the tag, type into a field and leave it.
    static void choose(TaggedPopUpButton *popUp, qint64 tag);
    static void type(NumberField *field, const QString &text);
    static QColor colourOf(const QLabel *label);
    // Opens the spending picker from its button and double-clicks the item of that name.
    static void pickExpend(MoneyDocumentViewController *editor, const QString &name);
};
