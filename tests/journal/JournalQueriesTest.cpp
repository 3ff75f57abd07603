#include "JournalFixture.h"

#include <DocumentFamilies.h>
#include <DocumentJournalView.h>
#include <DocumentJournalViewController.h>
#include <Expend.h>
#include <JournalQueries.h>
#include <MoneyDocument.h>

#include <TaggedPopUpButton.h>

#include <DateField.h>

namespace {

QString described(const QList<JournalQueries::Query> &queries)
{
    QStringList parts;
    for (const JournalQueries::Query &query : queries) {
        QStringList kinds;
        for (const qint64 kind : query.kinds)
            kinds.append(QString::number(kind));
        parts.append(QString::fromLatin1(DocumentFamilies::recordClass(query.family)->className()) + ":" +
                     kinds.join(','));
    }
    return parts.join(QStringLiteral("; "));
}

struct Case
{
    const char *types;
    qint64 tag;
    const char *queries;
    QList<qint64> listed; // document numbers, by date
};

} // namespace

// One document of each family's first and last kind in May, and what each journal lists of
// them for each pop-up choice: the money, product and fixed-asset tables are asked only for
// the kinds chosen, with the kind numbers bound after the period's two bounds.
TEST_F(JournalFixture, EachJournalKindAndFilterReadsItsTablesAndKinds)
{
    money(DocType::MoneyFromContragent, 1, at(2026, 5, 2));
    money(DocType::InnerTransaction, 2, at(2026, 5, 3), 0, true);
    products(DocType::BuyProduct, 3, at(2026, 5, 4), 2);
    products(DocType::Return, 4, at(2026, 5, 5), 0, true);
    property(DocType::BuyProperty, 5, at(2026, 5, 6));
    property(DocType::DeleteProperty, 6, at(2026, 5, 7), true);
    money(DocType::MoneyToExpend, 7, at(2026, 4, 30)); // before the period
    const Case cases[] = {
        {"Money", 0, "MoneyDocument:2,5,6,3,4,8,7", {1, 2}},
        {"Money", 7, "MoneyDocument:7", {2}},
        {"Money", 17, "MoneyDocument:17", {}}, // a product kind still asks the money table
        {"Product", 0, "ProductDocument:11,12,13,14,15,16,17", {3, 4}},
        {"Product", 11, "ProductDocument:11", {3}},
        {"All",
         0,
         "ProductDocument:11,12,13,14,15,16,17; MoneyDocument:2,5,6,3,4,8,7; PropertyDocument:20,21,22,23",
         {1, 2, 3, 4, 5, 6}},
        {"All", 2, "MoneyDocument:2", {1}},
        {"All", 17, "ProductDocument:17", {4}},
        {"All", 23, "PropertyDocument:23", {6}},
        {"All", 9, "PropertyDocument:9", {}},   // a section's number is no document kind
        {"All", 99, "PropertyDocument:99", {}}, // nor is a number past the kinds
        {"",
         0,
         "ProductDocument:11,12,13,14,15,16,17; MoneyDocument:2,5,6,3,4,8,7; PropertyDocument:20,21,22,23",
         {1, 2, 3, 4, 5, 6}},
    };
    int applied = 0;
    for (const Case &c : cases) {
        const QString types = QString::fromLatin1(c.types);
        EXPECT_EQ(described(JournalQueries::queriesFor(types, c.tag)), QString::fromLatin1(c.queries))
            << c.types << " " << c.tag;
        // Through the page: a tag the pop-up does not offer is set as the selection's tag directly.
        DocumentJournalViewController *journal = openJournal(types);
        setPeriod(journal, at(2026, 5, 1, 0), at(2026, 6, 1, 0));
        if (journal->docTypeSelect()->findData(c.tag, Qt::UserRole) >= 0) {
            apply(journal, c.tag);
            ++applied;
            EXPECT_EQ(numbers(journal->view()), c.listed) << c.types << " " << c.tag;
        }
    }
    EXPECT_EQ(applied, 9);
}

TEST(JournalQueries, ConditionAndParametersFollowTheKindsInOrder)
{
    EXPECT_EQ(JournalQueries::condition({23}),
              QStringLiteral("WHERE date>=? AND date<? AND( doc_type_id=?)"));
    EXPECT_EQ(JournalQueries::condition({20, 21}),
              QStringLiteral("WHERE date>=? AND date<? AND( doc_type_id=? OR doc_type_id=?)"));
    const QVariantList parameters = JournalQueries::parameters(10.5, 20.25, {2, 5, 6, 3, 4, 8, 7});
    EXPECT_EQ(parameters, (QVariantList{10.5, 20.25, qint64(2), qint64(5), qint64(6), qint64(3), qint64(4),
                                        qint64(8), qint64(7)}));
}

// The pop-up's lists hold every document kind once, each under its own family.
TEST(JournalQueries, ThePopUpListsHoldEachFamilysKinds)
{
    const std::pair<const QList<DocType> &, DocType::Family> lists[] = {
        {JournalQueries::moneyTypes(), DocType::Family::Money},
        {JournalQueries::productTypes(), DocType::Family::Product},
        {JournalQueries::propertyTypes(), DocType::Family::Property},
    };
    QSet<qint64> listed;
    for (const auto &[kinds, family] : lists) {
        for (const DocType kind : kinds) {
            EXPECT_EQ(kind.family(), family) << kind.rawValue();
            listed.insert(kind.rawValue());
        }
    }
    for (qint64 raw = 0; raw < DocType::count; ++raw) {
        EXPECT_EQ(listed.contains(raw), DocType::typeFromInt(raw).family() != DocType::Family::None) << raw;
    }
}

TEST_F(JournalFixture, ThePeriodIncludesItsStartAndExcludesItsEnd)
{
    const QDateTime start = at(2026, 5, 1, 0);
    const QDateTime end = at(2026, 5, 2, 0);
    money(DocType::MoneyAdd, 1, start);
    money(DocType::MoneyAdd, 2, end);
    money(DocType::MoneyAdd, 3, start.addSecs(1));
    DocumentJournalViewController *journal = openJournal(QStringLiteral("Money"));
    setPeriod(journal, start, end);
    apply(journal);
    EXPECT_EQ(numbers(journal->view()), (QList<qint64>{1, 3}));

    // Start equal to the end: nothing is read and the rows stay.
    money(DocType::MoneyAdd, 4, end.addSecs(-5));
    setPeriod(journal, end, end);
    apply(journal);
    EXPECT_EQ(numbers(journal->view()), (QList<qint64>{1, 3}));
}

TEST_F(JournalFixture, TheCombinedJournalMergesTheFamiliesByDate)
{
    property(DocType::SellProperty, 1, at(2026, 5, 15, 8));
    money(DocType::MoneyToContragent, 2, at(2026, 5, 15, 9), 0, true);
    products(DocType::SellProduct, 3, at(2026, 5, 15, 7));
    money(DocType::MoneyToEmployee, 4, at(2026, 5, 15, 6));
    // Opened on today's period.
    DocumentJournalViewController *journal = openJournal(QStringLiteral("All"));
    EXPECT_EQ(numbers(journal->view()), (QList<qint64>{4, 3, 1, 2}));
    EXPECT_EQ(journal->view()->documents().at(0)->docType(), DocType::MoneyToEmployee);
    // The related records the columns show come with each row.
    const JournalRow &sale = *journal->view()->documents().at(1);
    EXPECT_EQ(sale.valueForIdentifier(QStringLiteral("contragent")).toString(), QStringLiteral("Bolt & Co"));
    EXPECT_EQ(sale.valueForIdentifier(QStringLiteral("stockFrom")).toString(), QStringLiteral("Main"));
    EXPECT_EQ(sale.valueForIdentifier(QStringLiteral("stockTo")).toString(), QStringLiteral("Shop"));
    const JournalRow &payment = *journal->view()->documents().at(0);
    EXPECT_EQ(payment.valueForIdentifier(QStringLiteral("stockFrom")).toString(), QStringLiteral("Cash"));
    EXPECT_EQ(payment.valueForIdentifier(QStringLiteral("manager")).toString(), QStringLiteral("Ann"));
    EXPECT_EQ(journal->view()->documents().at(2)->journalName(),
              QStringLiteral("Property Document 'Sell Property' #1 (Van)"));
}

// A payment to a spending item names the item in its caption, read with the rest of the row.
TEST_F(JournalFixture, ASpendingPaymentNamesItsItemInItsCaption)
{
    Expend rent;
    rent.setName(QStringLiteral("Rent"));
    ASSERT_EQ(connector.insert(rent), 1);
    const qint64 paid = money(DocType::MoneyToExpend, 5, at(2026, 5, 15, 10), 300);
    std::unique_ptr<MoneyDocument> document = connector.get<MoneyDocument>(paid);
    document->setExpendID(rent.id());
    ASSERT_EQ(connector.update(*document), 1);
    money(DocType::MoneyToExpend, 6, at(2026, 5, 15, 11)); // no item chosen
    DocumentJournalViewController *journal = openJournal(QStringLiteral("Money"));
    ASSERT_EQ(journal->view()->documents().size(), 2u);
    EXPECT_EQ(journal->view()->documents().at(0)->journalName(),
              QStringLiteral("Money Document 'Expend' (Rent) #5"));
    EXPECT_EQ(journal->view()->documents().at(1)->journalName(),
              QStringLiteral("Money Document 'Expend' () #6"));
}
