#pragma once

#include "PropertyDocumentViewController.h"

#include <DocType.h>
#include <EditorTestSupport.h>
#include <PeriodClock.h>
#include <ScriptedAlertPresenter.h>

#include <gtest/gtest.h>

#include <memory>

class PropertyDocument;

// An editor project (March 2026 the current month, February closed; its first write-off basis
// is "Selling"), the editors' tab control, a scripted alert, and helpers that store records and
// drive the form through its widgets as a user would.
class PropertyEditorFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static QDateTime at(int year, int month, int day) { return EditorTestSupport::at(year, month, day); }

    qint64 addContragent(const QString &name, double balance = 0);
    qint64 addBasis(const QString &name);
    qint64 addAsset(const QString &name, double cost, qint64 period, bool sold = false);
    double contragentBalance(qint64 id);

    // A new document of the kind (dated 10 March 2026 unless a date is given), or a stored one,
    // opened in a tab.
    PropertyDocumentViewController *openNew(DocType kind, const QDateTime &date = at(2026, 3, 10));
    PropertyDocumentViewController *openStored(qint64 id);

    // Opens the picker from its button and double-clicks the record of that name.
    static void pickContragent(PropertyDocumentViewController *editor, const QString &name);
    static void pickAsset(PropertyDocumentViewController *editor, const QString &name);

    TestConnector connector;
    FixedPeriodClock clock{at(2026, 3, 15), QTimeZone("Europe/Berlin")};
    std::unique_ptr<EditorTabs> tabs;
    ScriptedAlertPresenter alerts;

private:
    PropertyDocumentViewController *open(std::unique_ptr<PropertyDocument> document);
};
