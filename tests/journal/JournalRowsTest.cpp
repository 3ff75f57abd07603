#include "JournalFixture.h"

#include <DateField.h>
#include <DocumentFamilies.h>
#include <DocumentJournalView.h>
#include <DocumentJournalViewController.h>
#include <Expend.h>
#include <JournalQueries.h>
#include <JournalRow.h>
#include <MoneyDocument.h>
#include <Params.h>
#include <ProductDocument.h>
#include <PropertyDocument.h>

#include <WriteBetweenReads.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <sqlite3.h>

namespace {

const QStringList journalColumns{"number",     "date",      "confirmed", "correction", "journalName",
                                 "contragent", "stockFrom", "stockTo",   "manager",    "comment"};

class JournalRows : public JournalFixture
{
protected:
    qint64 rent = 0;

    void SetUp() override
    {
        JournalFixture::SetUp();
        Expend item;
        item.setName(QStringLiteral("Rent"));
        rent = stored(connector, item);
    }

    // One stored document of the kind with every relation its family has, and a comment.
    qint64 documentOf(DocType kind, qint64 number)
    {
        const QDateTime date = at(2026, 5, 2).addSecs(number * 60);
        if (kind.family() == DocType::Family::Product)
            return withComment<ProductDocument>(products(kind, number, date, 1), number);
        if (kind.family() == DocType::Family::Property)
            return withComment<PropertyDocument>(property(kind, number, date), number);
        const qint64 id = money(kind, number, date, 1234.565 + number, number % 2 == 0);
        std::unique_ptr<MoneyDocument> document = connector.get<MoneyDocument>(id);
        document->setExpendID(rent);
        document->setEmployeeID(clerk);
        EXPECT_EQ(connector.update(*document), 1);
        return withComment<MoneyDocument>(id, number);
    }

    template <class Record> qint64 withComment(qint64 id, qint64 number)
    {
        std::unique_ptr<Record> document = connector.get<Record>(id);
        document->setComment(QStringLiteral("note %1").arg(number));
        document->setManagerID(clerk);
        document->setCorrection(number % 3 == 0);
        document->setParentDocID(number % 4 == 0 ? 99 : 0);
        EXPECT_EQ(connector.update(*document), 1);
        return id;
    }

    // The document as its editor reads it, with every related record.
    std::unique_ptr<DocumentModel> editorRecord(const JournalRow &row)
    {
        std::unique_ptr<QObject> record =
            connector.get(*DocumentFamilies::recordClass(row.family()), row.id());
        std::unique_ptr<DocumentModel> document(qobject_cast<DocumentModel *>(record.release()));
        if (document)
            document->setDocTypeFromTypeID();
        return document;
    }

    void expectSameColumns(const JournalRow &row, const DocumentModel &record, const QString &what)
    {
        for (const QString &column : journalColumns)
            EXPECT_EQ(row.valueForIdentifier(column), record.valueForIdentifier(column))
                << what.toStdString() << " " << column.toStdString();
        EXPECT_EQ(row.innerDocSum(), record.innerDocSum()) << what.toStdString();
        EXPECT_TRUE(row.isListedAs(record)) << what.toStdString();
    }

    std::vector<std::unique_ptr<JournalRow>> allOfMay()
    {
        return JournalQueries::load(connector, JournalQueries::queriesFor(QStringLiteral("All"), 0),
                                    at(2026, 5, 1, 0).toSecsSinceEpoch(),
                                    at(2026, 6, 1, 0).toSecsSinceEpoch());
    }
};

} // namespace

// Another process changes a sale and its payment in one transaction while the "All" journal
// reads its tables: whichever table it commits before, both lines show the change or neither.
TEST_F(JournalRows, DocumentsChangedTogetherElsewhereShowTogether)
{
    documentOf(DocType::SellProduct, 1);
    documentOf(DocType::MoneyAdd, 2);
    Connector other;
    ASSERT_TRUE(other.checkDB(QString::fromUtf8(sqlite3_db_filename(connector.getDB(), "main"))));
    other.setBusyTimeout(0); // a commit that would wait for the reader gives up instead
    const auto comment = [](Connector &on, const QString &text) {
        return on.execService(QStringLiteral("BEGIN")) &&
               on.execService(QStringLiteral("UPDATE product_doc SET comment='%1'").arg(text)) &&
               on.execService(QStringLiteral("UPDATE money_doc SET comment='%1'").arg(text)) &&
               on.execService(QStringLiteral("COMMIT"));
    };
    const auto comments = [this] {
        QStringList shown;
        for (const auto &row : allOfMay())
            shown.append(row->valueForIdentifier(QStringLiteral("comment")).toString());
        return shown;
    };

    const int statements = WriteBetweenReads::selectsOf(connector, [this] { allOfMay(); });
    ASSERT_GE(statements, 2);
    for (int nth = 1; nth <= statements; ++nth) {
        ASSERT_TRUE(comment(connector, QStringLiteral("before")));
        const WriteBetweenReads elsewhere(connector, nth, [&] { comment(other, QStringLiteral("after")); });
        const QStringList shown = comments();
        EXPECT_TRUE(shown == QStringList({"before", "before"}) || shown == QStringList({"after", "after"}))
            << "changed before statement " << nth << ": " << shown.join(' ').toStdString();
    }
}

// Every kind of every family: each column the journal reads as a row is what the record its
// editor opens shows, with the related records there and after they were deleted.
TEST_F(JournalRows, EachKindsColumnsAreWhatItsEditorsRecordShows)
{
    QList<DocType> kinds = JournalQueries::moneyTypes() + JournalQueries::productTypes();
    kinds += JournalQueries::propertyTypes();
    qint64 number = 0;
    for (const DocType kind : kinds)
        documentOf(kind, ++number);

    for (const bool relatedDeleted : {false, true}) {
        if (relatedDeleted) {
            for (const auto &[table, id] :
                 std::initializer_list<std::pair<const char *, qint64>>{{"contragent", customer},
                                                                        {"contragent", supplier},
                                                                        {"stock", shop},
                                                                        {"account", cash},
                                                                        {"manager", clerk},
                                                                        {"expend", rent}})
                removeRow(table, id);
            ASSERT_TRUE(connector.execService(QStringLiteral("DELETE FROM property")));
        }
        const auto rows = allOfMay();
        ASSERT_EQ(rows.size(), static_cast<size_t>(kinds.size()));
        for (const std::unique_ptr<JournalRow> &row : rows) {
            const QString what = QStringLiteral("#%1 %2").arg(row->docNumber()).arg(row->docType().name()) +
                                 (relatedDeleted ? QStringLiteral(" (related deleted)") : QString());
            const std::unique_ptr<DocumentModel> record = editorRecord(*row);
            ASSERT_NE(record, nullptr) << what.toStdString();
            expectSameColumns(*row, *record, what);
        }
    }
}

// Deleted related records leave their columns empty and the row listed, but for a warehouse,
// named by its number as the editor names it; the others still show.
TEST_F(JournalRows, ARowWhoseRelatedRecordsAreGoneShowsEmptyNamesButAWarehouseNumber)
{
    const qint64 move = products(DocType::MoveProduct, 1, at(2026, 5, 2));
    money(DocType::MoneyToExpend, 2, at(2026, 5, 3));
    property(DocType::SellProperty, 3, at(2026, 5, 4));
    removeRow("contragent", supplier);
    removeRow("stock", mainStock);
    removeRow("account", bank);
    ASSERT_TRUE(connector.execService(QStringLiteral("DELETE FROM property")));
    DocumentJournalView *view = openAll()->view();
    ASSERT_EQ(view->documents().size(), 3u);
    const QString gone = QStringLiteral("deleted warehouse #%1").arg(mainStock);
    const JournalRow &moved = *view->documents().at(0);
    EXPECT_EQ(moved.contragentName(), QString());
    EXPECT_EQ(moved.valueForIdentifier("stockFrom").toString(), gone);
    EXPECT_EQ(moved.valueForIdentifier("stockTo").toString(), QStringLiteral("Shop"));
    // The line an editor's record makes (a saved document, a printout of records) says the same.
    const std::unique_ptr<JournalRow> ofRecord = JournalRow::of(*connector.get<ProductDocument>(move));
    EXPECT_EQ(ofRecord->fromName(), gone);
    EXPECT_EQ(ofRecord->toName(), QStringLiteral("Shop"));
    const JournalRow &expense = *view->documents().at(1);
    EXPECT_EQ(expense.contragentName(), QStringLiteral("Acme"));
    EXPECT_EQ(expense.valueForIdentifier("stockFrom").toString(), QStringLiteral("Cash"));
    EXPECT_EQ(expense.valueForIdentifier("stockTo").toString(), QString());
    EXPECT_EQ(expense.journalName(), QStringLiteral("Money Document 'Expend' () #2"));
    EXPECT_EQ(view->documents().at(2)->journalName(),
              QStringLiteral("Property Document 'Sell Property' #3 ()"));
}

// The period's ends are instants of the clock's zone: a month that starts at 00:00 in UTC+13
// takes what is dated from that instant on, even when it is still the previous day in UTC, up to
// (not including) 00:00 of tomorrow.
TEST_F(JournalRows, TheCurrentMonthEndsAtMidnightOfTheClocksZone)
{
    const QTimeZone zone(13 * 3600);
    const FixedPeriodClock farEast(QDateTime(QDate(2026, 5, 15), QTime(10, 0), zone), zone,
                                   QLocale(QLocale::English, QLocale::UnitedStates));
    std::unique_ptr<Params> params = connector.get<Params>(1);
    params->setReportPeriod(1);
    ASSERT_EQ(connector.update(*params), 1);
    const QDateTime monthStart(QDate(2026, 5, 1), QTime(0, 0), zone);
    const QDateTime tomorrow(QDate(2026, 5, 16), QTime(0, 0), zone);
    money(DocType::MoneyAdd, 1, monthStart.addSecs(-1));
    money(DocType::MoneyAdd, 2, monthStart);
    money(DocType::MoneyAdd, 3, monthStart.addSecs(1));
    money(DocType::MoneyAdd, 4, tomorrow);
    money(DocType::MoneyAdd, 5, tomorrow.addSecs(1));

    auto made = std::make_unique<DocumentJournalViewController>();
    made->setClock(&farEast);
    made->setDocumentTypes(QStringLiteral("Money"));
    DocumentJournalViewController *journal = made.get();
    shell->open(std::move(made));
    journal->view()->currentPeriodButton()->click();
    EXPECT_EQ(journal->dateFrom()->dateTime(), monthStart);
    apply(journal);
    EXPECT_EQ(numbers(journal->view()), (QList<qint64>{2, 3}));
}

// Delete compares the stored draft with the row listed: a draft changed or replaced elsewhere
// in a column the journal shows is refused, the document left stored.
TEST_F(JournalRows, DeletingADraftChangedOrReplacedElsewhereIsRefused)
{
    const qint64 changed = money(DocType::MoneyAdd, 1, at(2026, 5, 2), 10);
    const qint64 replaced = money(DocType::MoneyAdd, 2, at(2026, 5, 3), 20);
    DocumentJournalViewController *journal = openAll();
    Connector other;
    ASSERT_TRUE(openElsewhere(other));
    std::unique_ptr<MoneyDocument> edited = other.get<MoneyDocument>(changed);
    edited->setComment(QStringLiteral("edited"));
    ASSERT_EQ(other.update(*edited), 1);
    MoneyDocument gone;
    gone.setId(replaced);
    ASSERT_EQ(other.deleteRecord(gone), 1);
    MoneyDocument successor;
    successor.setDocTypeAndTypeID(DocType::MoneyAdd);
    successor.setDocNumber(7);
    successor.setInnerDate(at(2026, 5, 3));
    ASSERT_EQ(other.insert(successor), 1);
    ASSERT_EQ(successor.id(), replaced) << "the store hands the freed id on";

    for (int row : {0, 1}) {
        contextClick(journal->view(), row);
        journal->view()->contextMenu()->actions().at(0)->trigger();
    }
    ASSERT_EQ(alerts.shown().size(), 2);
    for (const auto &shown : alerts.shown())
        EXPECT_EQ(shown.request.informativeText,
                  "The document has been changed or replaced elsewhere since it was opened.");
    EXPECT_EQ(count(MoneyDocument::staticMetaObject), 2);
}

// A record's line belongs to its kind's family, as everywhere else; a kind number out of place in
// another family's record (a sale's number in a money document) belongs to no family and reads
// none of that record's fields.
TEST(JournalRowOf, TheFamilyIsTheKindsWhenTheRecordIsOfItsClass)
{
    QList<DocType> kinds = JournalQueries::moneyTypes() + JournalQueries::productTypes();
    kinds += JournalQueries::propertyTypes();
    for (const DocType kind : kinds) {
        const std::unique_ptr<DocumentModel> document = DocumentFamilies::newDocument(kind);
        ASSERT_NE(document, nullptr) << kind.name().toStdString();
        EXPECT_EQ(JournalRow::of(*document)->family(), kind.family()) << kind.name().toStdString();
    }

    // As read from storage: the kind number only.
    MoneyDocument stored;
    stored.setDocTypeID(DocType(DocType::MoneyAdd).rawValue());
    EXPECT_EQ(JournalRow::of(stored)->family(), DocType::Family::Money);

    MoneyDocument misplaced;
    misplaced.setDocTypeAndTypeID(DocType::SellProduct);
    misplaced.setDocNumber(5);
    EXPECT_EQ(JournalRow::of(misplaced)->family(), DocType::Family::None);
    EXPECT_EQ(JournalRow::of(misplaced)->journalName(),
              DocumentModel::journalNameOf(DocType::SellProduct, 5));
}
