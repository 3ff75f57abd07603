#include "JournalFixture.h"

#include <BaseView.h>
#include <CatalogOutline.h>
#include <DocumentJournalView.h>
#include <DocumentJournalViewController.h>
#include <MoneyDocument.h>
#include <MoneyDocumentView.h>
#include <ProductDocument.h>
#include <ProductDocumentRow.h>
#include <PropertyDocument.h>
#include <TabViewBody.h>
#include <TabViewHeader.h>
#include <TabViewHeaderTab.h>
#include <TaggedPopUpButton.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

class JournalDocuments : public JournalFixture
{
protected:
    bool deleteEnabled(DocumentJournalViewController *journal) const
    {
        return journal->view()->contextMenu()->actions().at(0)->isEnabled();
    }
    // The context menu's first item, as the user picks it.
    static void pickDelete(DocumentJournalViewController *journal)
    {
        journal->view()->contextMenu()->actions().at(0)->trigger();
    }
    // The editor pages open in the tabs, as "<family> <id>".
    QStringList openEditors() const
    {
        QStringList editors;
        for (const BaseView *page : shell->tabView.body()->pages()) {
            if (page->documentFamily() != DocType::Family::None)
                editors.append(QStringLiteral("%1 %2")
                                   .arg(DocType::familyName(page->documentFamily()))
                                   .arg(page->documentId()));
        }
        return editors;
    }
};

} // namespace

TEST_F(JournalDocuments, ADoubleClickOpensTheDocumentInItsFamilysEditorOnce)
{
    const qint64 payment = money(DocType::MoneyToContragent, 1, at(2026, 5, 2), 10, true);
    const qint64 purchase = products(DocType::BuyProduct, 2, at(2026, 5, 3), 2);
    const qint64 asset = property(DocType::AddProperty, 3, at(2026, 5, 4));
    DocumentJournalViewController *journal = openAll();
    ASSERT_EQ(numbers(journal->view()), (QList<qint64>{1, 2, 3}));

    doubleClick(journal->view(), 0);
    doubleClick(journal->view(), 1);
    doubleClick(journal->view(), 2);
    EXPECT_EQ(shell->requests, (QStringList{QStringLiteral("openDocWithID %1 Money").arg(payment),
                                            QStringLiteral("openDocWithID %1 Product").arg(purchase),
                                            QStringLiteral("openDocWithID %1 Property").arg(asset)}));
    // Each family's editor opened on its document, the confirmed one read-only.
    EXPECT_EQ(openEditors(), (QStringList{QStringLiteral("Money %1").arg(payment),
                                          QStringLiteral("Product %1").arg(purchase),
                                          QStringLiteral("Property %1").arg(asset)}));
    EXPECT_EQ(shell->tabView.header()->tabs().at(1)->title(),
              QStringLiteral("Money Document 'To Counterparty' #1 (read)"));

    // Again from the journal: the open editor comes forward, no second one opens.
    shell->tabView.openExistingTab(0);
    doubleClick(journal->view(), 1);
    EXPECT_EQ(openEditors().size(), 3);
    ASSERT_TRUE(shell->tabView.body()->activTab().has_value());
    EXPECT_EQ(shell->tabView.body()->pages().at(*shell->tabView.body()->activTab())->documentId(), purchase);
}

TEST_F(JournalDocuments, AKindNumberThatNamesNoKindOpensAsMoney)
{
    const qint64 odd = property(DocType::typeFromInt(0), 1, at(2026, 5, 2));
    DocumentJournalViewController *journal = openAll();
    std::unique_ptr<PropertyDocument> document = connector.get<PropertyDocument>(odd);
    document->setDocTypeID(99);
    ASSERT_EQ(connector.update(*document), 1);
    journal->docTypeSelect()->addEntry(QStringLiteral("99"), 99);
    apply(journal, 99);
    ASSERT_EQ(numbers(journal->view()), QList<qint64>{1});
    doubleClick(journal->view(), 0);
    EXPECT_EQ(shell->requests, QStringList{QStringLiteral("openDocWithID %1 Money").arg(odd)});
}

TEST_F(JournalDocuments, TheDeleteItemServesOnlyUnconfirmedRowsUnderTheClick)
{
    money(DocType::MoneyAdd, 1, at(2026, 5, 2), 0, true);
    money(DocType::MoneyAdd, 2, at(2026, 5, 3));
    DocumentJournalViewController *journal = openAll();

    contextClick(journal->view(), 1);
    EXPECT_TRUE(deleteEnabled(journal));
    ASSERT_NE(journal->docToDelete(), nullptr);
    EXPECT_EQ(journal->docToDelete()->docNumber(), 2);
    contextClick(journal->view(), 0);
    EXPECT_FALSE(deleteEnabled(journal));
    EXPECT_EQ(journal->docToDelete(), nullptr);
    contextClick(journal->view(), 1);
    contextClick(journal->view(), 5); // below the last row
    EXPECT_FALSE(deleteEnabled(journal));
    EXPECT_EQ(journal->docToDelete(), nullptr);

    // Selecting a confirmed row, an unconfirmed one, then none.
    select(journal->view(), 0);
    EXPECT_EQ(journal->docToDelete(), nullptr);
    select(journal->view(), 1);
    ASSERT_NE(journal->docToDelete(), nullptr);
    EXPECT_EQ(journal->docToDelete()->docNumber(), 2);
    journal->view()->outlineView()->clearSelection();
    EXPECT_EQ(journal->docToDelete(), nullptr);

    // A confirmed document is never deleted, even when the action is sent for it.
    journal->setDocToDelete(journal->view()->documents().at(0).get());
    journal->deleteDocument();
    EXPECT_EQ(count(MoneyDocument::staticMetaObject), 2);
}

TEST_F(JournalDocuments, DeletingRemovesAProductDocumentWithItsRowsAndEveryJournalReloads)
{
    products(DocType::AddProduct, 1, at(2026, 5, 2), 3);
    products(DocType::AddProduct, 2, at(2026, 5, 3), 0);
    money(DocType::MoneyAdd, 3, at(2026, 5, 4));
    products(DocType::AddProduct, 4, at(2026, 5, 5), 2, true);
    DocumentJournalViewController *journal = openAll();
    DocumentJournalViewController *products = openJournal(QStringLiteral("Product"));
    setPeriod(products, at(2026, 5, 1, 0), at(2026, 6, 1, 0));
    apply(products);

    contextClick(journal->view(), 0);
    pickDelete(journal);
    EXPECT_EQ(numbers(journal->view()), (QList<qint64>{2, 3, 4}));
    EXPECT_EQ(numbers(products->view()), (QList<qint64>{2, 4}));
    EXPECT_EQ(count(ProductDocumentRow::staticMetaObject), 2);
    EXPECT_EQ(journal->docToDelete(), nullptr);

    contextClick(journal->view(), 0); // no rows: only the document goes
    pickDelete(journal);
    contextClick(journal->view(), 0);
    pickDelete(journal);
    EXPECT_EQ(numbers(journal->view()), QList<qint64>{4});
    EXPECT_EQ(count(ProductDocument::staticMetaObject), 1);
    EXPECT_EQ(count(MoneyDocument::staticMetaObject), 0);
    EXPECT_EQ(count(ProductDocumentRow::staticMetaObject), 2);
}

TEST_F(JournalDocuments, AFailedDeletionLeavesEverythingStoredAndARetryStartsAfresh)
{
    products(DocType::AddProduct, 1, at(2026, 5, 2), 5);
    DocumentJournalViewController *journal = openAll();
    const auto rows = connector.freeSQLRowsOnly<ProductDocumentRow>(QStringLiteral("WHERE doc_id>?"), {0});
    ASSERT_EQ(rows.size(), 5u);
    // The disk refuses the third row.
    ASSERT_TRUE(connector.execService(
        QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON product_doc_row WHEN old.id=%1 "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(rows[2]->id())));
    contextClick(journal->view(), 0);
    pickDelete(journal);
    EXPECT_EQ(count(ProductDocumentRow::staticMetaObject), 5);
    EXPECT_EQ(count(ProductDocument::staticMetaObject), 1);
    EXPECT_EQ(numbers(journal->view()), QList<qint64>{1});
    ASSERT_NE(journal->docToDelete(), nullptr);
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown().at(0).request.messageText, "The document was not deleted.");
    EXPECT_EQ(alerts.shown().at(0).request.informativeText, "The project file cannot be written: refused");

    // Once the disk takes it, the same document goes whole, rows one and two included.
    ASSERT_TRUE(connector.execService(QStringLiteral("DROP TRIGGER refuse")));
    pickDelete(journal);
    EXPECT_EQ(count(ProductDocumentRow::staticMetaObject), 0);
    EXPECT_EQ(count(ProductDocument::staticMetaObject), 0);
    EXPECT_TRUE(numbers(journal->view()).isEmpty());
}

TEST_F(JournalDocuments, DeletingADocumentThatAnEditorShowsClosesThatEditorOnly)
{
    const qint64 draft = money(DocType::MoneyAdd, 1, at(2026, 5, 2));
    const qint64 other = money(DocType::MoneyAdd, 2, at(2026, 5, 3));
    const qint64 purchase = products(DocType::AddProduct, 3, at(2026, 5, 4), 2);
    DocumentJournalViewController *journal = openAll();
    doubleClick(journal->view(), rowOf(journal->view(), 1));
    doubleClick(journal->view(), rowOf(journal->view(), 2));
    doubleClick(journal->view(), rowOf(journal->view(), 3));
    ASSERT_EQ(openEditors(),
              (QStringList{QStringLiteral("Money %1").arg(draft), QStringLiteral("Money %1").arg(other),
                           QStringLiteral("Product %1").arg(purchase)}));

    contextClick(journal->view(), rowOf(journal->view(), 1));
    pickDelete(journal);
    EXPECT_EQ(openEditors(), (QStringList{QStringLiteral("Money %1").arg(other),
                                          QStringLiteral("Product %1").arg(purchase)}));
    contextClick(journal->view(), rowOf(journal->view(), 3));
    pickDelete(journal);
    EXPECT_EQ(openEditors(), QStringList{QStringLiteral("Money %1").arg(other)});
    EXPECT_EQ(numbers(journal->view()), QList<qint64>{2});
    EXPECT_EQ(shell->controllers.size(), 2u);
}

TEST_F(JournalDocuments, AFixedAssetDocumentIsLeftInPlace)
{
    property(DocType::BuyProperty, 1, at(2026, 5, 2));
    DocumentJournalViewController *journal = openAll();
    contextClick(journal->view(), 0);
    EXPECT_TRUE(deleteEnabled(journal));
    pickDelete(journal);
    EXPECT_EQ(count(PropertyDocument::staticMetaObject), 1);
    EXPECT_EQ(numbers(journal->view()), QList<qint64>{1});
}

TEST_F(JournalDocuments, AnEditorOpenedFromTheJournalSavesAndEveryJournalShowsTheChange)
{
    money(DocType::MoneyAdd, 1, at(2026, 5, 2), 40);
    DocumentJournalViewController *journal = openAll();
    DocumentJournalViewController *moneyJournal = openJournal(QStringLiteral("Money"));
    setPeriod(moneyJournal, at(2026, 5, 1, 0), at(2026, 6, 1, 0));
    apply(moneyJournal);
    doubleClick(journal->view(), 0);
    ASSERT_EQ(shell->controllers.size(), 3u);
    auto *editor = qobject_cast<MoneyDocumentView *>(shell->controllers.back()->mainView());
    ASSERT_NE(editor, nullptr);

    editor->comment()->setFocus();
    QTest::keyClicks(editor->comment(), QStringLiteral("paid in"));
    ASSERT_TRUE(editor->saveButton()->isEnabled());
    editor->saveButton()->click();
    for (DocumentJournalViewController *shown : {journal, moneyJournal}) {
        ASSERT_EQ(shown->view()->documents().size(), 1u);
        EXPECT_EQ(shown->view()->documents().front()->comment(), QStringLiteral("paid in"));
    }
}

// The list was read before another process of the program confirmed one draft and deleted
// the other: Delete refuses both and says why.
TEST_F(JournalDocuments, DeletingADraftConfirmedOrDeletedElsewhereIsRefused)
{
    const qint64 confirmed = money(DocType::MoneyAdd, 1, at(2026, 5, 2), 10);
    const qint64 deleted = money(DocType::MoneyAdd, 2, at(2026, 5, 3), 20);
    DocumentJournalViewController *journal = openAll();
    Connector other;
    ASSERT_TRUE(openElsewhere(other));
    auto elsewhere = other.get<MoneyDocument>(confirmed);
    elsewhere->setConfirmed(true);
    ASSERT_EQ(other.update(*elsewhere), 1);
    MoneyDocument gone;
    gone.setId(deleted);
    ASSERT_EQ(other.deleteRecord(gone), 1);

    for (int row : {0, 1}) {
        contextClick(journal->view(), row);
        pickDelete(journal);
    }
    ASSERT_EQ(alerts.shown().size(), 2);
    EXPECT_EQ(alerts.shown().at(0).request.informativeText,
              "The document has already been confirmed elsewhere.");
    EXPECT_EQ(alerts.shown().at(1).request.informativeText, "The document has been deleted elsewhere.");
    EXPECT_EQ(count(MoneyDocument::staticMetaObject), 1);
    EXPECT_TRUE(connector.get<MoneyDocument>(confirmed)->confirmed());
}
