#include "DebtSettlementStep.h"
#include "MoneyDocument.h"
#include "NewDocuments.h"
#include "PostingFixture.h"
#include "PostingRun.h"
#include "ProductDocument.h"
#include "ProjectIndexes.h"
#include "PropertyDocument.h"
#include "Stock.h"
#include "TestProject.h"

#include <StoreTransaction.h>

#include <sqlite3.h>

#include <algorithm>

namespace {

// Settlement as it was done by reading every open document whole (its rows and relations)
// and rewriting it: the results the header reads must reproduce.
bool wholeDocumentSettlement(PostingRun &run, DocType productKinds[2], DocType propertyKind,
                             Decimal remaining)
{
    const qint64 contragentID = run.document().contragentID();
    auto products = run.store().query<ProductDocument>(
        "WHERE (doc_type_id=? OR doc_type_id=?) AND contragent_id=? AND left_to_pay>0 AND is_confirmed=1",
        {productKinds[0].rawValue(), productKinds[1].rawValue(), contragentID});
    auto properties = run.store().query<PropertyDocument>(
        "WHERE doc_type_id=? AND contragent_id=? AND left_to_pay>0 AND is_confirmed=1",
        {propertyKind.rawValue(), contragentID});
    std::vector<DocumentModel *> open;
    for (auto &document : products)
        open.push_back(document.get());
    for (auto &document : properties)
        open.push_back(document.get());
    std::stable_sort(open.begin(), open.end(), [](const DocumentModel *a, const DocumentModel *b) {
        return a->payToDate() < b->payToDate();
    });
    for (DocumentModel *document : open) {
        const Decimal left = document->innerLeftToPay();
        if (remaining >= left) {
            remaining = (remaining - left).rounded(document->decimalHandler());
            document->setInnerLeftToPay(Decimal());
        } else {
            document->setInnerLeftToPay((left - remaining).rounded(document->decimalHandler()));
            remaining = Decimal();
        }
        if (!run.store().update(*document))
            return false;
        if (remaining.isZero())
            break;
    }
    return true;
}

// Every row of every table, values with their full precision.
QStringList dump(sqlite3 *db)
{
    QStringList lines;
    sqlite3_stmt *tables = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", -1, &tables,
                       nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const QString table =
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(tables, 0)));
        sqlite3_stmt *rows = nullptr;
        sqlite3_prepare_v2(db, qPrintable("SELECT * FROM " + table + " ORDER BY rowid"), -1, &rows, nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            QString line = table;
            for (int column = 0; column < sqlite3_column_count(rows); ++column) {
                const int type = sqlite3_column_type(rows, column);
                line += QLatin1Char('|') +
                        (type == SQLITE_FLOAT  ? QString::number(sqlite3_column_double(rows, column), 'g', 17)
                         : type == SQLITE_NULL ? QStringLiteral("NULL")
                                               : QString::fromUtf8(reinterpret_cast<const char *>(
                                                     sqlite3_column_text(rows, column))));
            }
            lines.append(line);
        }
        sqlite3_finalize(rows);
    }
    sqlite3_finalize(tables);
    return lines;
}

struct Case
{
    const char *name;
    DocType kind;
    double balance; // the counterparty's, before posting
    double sum;
    int written; // documents the settlement writes
};

bool buysBack(DocType kind)
{
    return kind == DocType::BuyProduct || kind == DocType::Return || kind == DocType::BuyProperty ||
           kind == DocType::MoneyFromContragent;
}

bool isMoney(DocType kind)
{
    return kind == DocType::MoneyFromContragent || kind == DocType::MoneyToContragent;
}

} // namespace

// A counterparty with open documents of both sides, in settlement order (by due date; equal due
// dates: product documents by amount left, then id, then fixed-asset ones):
//   sales     60 (1 Mar), 25.50, 25.50, 40, asset 30 (2 Mar), 33.335 stored (4 Mar), asset 12.34;
//   purchases 18 (1 Mar), return 20, return 20, 45, asset 30 (2 Mar), 15.255 stored, asset 9.99.
// Ids run out of that order; beside them documents never to be read: settled, unconfirmed and
// another party's.
class DebtSettlement : public PostingFixture
{
protected:
    struct Open
    {
        DocType kind;
        double left;
        int day;
        bool confirmed = true;
    };

    void SetUp() override
    {
        PostingFixture::SetUp();
        ASSERT_TRUE(ProjectIndexes::create(connector));
        party = addContragent("Party");
        const qint64 other = addContragent("Other");
        nails = addProduct("Nails", 5);
        warehouse = addStock("Main");
        const Open open[] = {
            {DocType::SellProduct, 40, 2},        {DocType::BuyProduct, 45, 2},
            {DocType::SellIntangibles, 25.5, 2},  {DocType::Return, 20, 2},
            {DocType::SellProperty, 30, 2},       {DocType::BuyProperty, 30, 2},
            {DocType::SellProduct, 25.5, 2},      {DocType::Return, 20, 2},
            {DocType::SellProduct, 33.335, 4},    {DocType::BuyProduct, 15.255, 4},
            {DocType::SellProduct, 60, 1},        {DocType::BuyProduct, 18, 1},
            {DocType::SellProperty, 12.34, 6},    {DocType::BuyProperty, 9.99, 6},
            {DocType::SellProduct, 0, 1},         {DocType::BuyProduct, 0, 1},
            {DocType::SellProduct, 50, 1, false}, {DocType::Return, 5, 1, false},
        };
        for (const Open &document : open)
            add(document, party);
        add({DocType::SellProduct, 70, 1}, other);
        add({DocType::BuyProduct, 70, 1}, other);
    }

    void add(const Open &open, qint64 contragent)
    {
        const qint64 id = addOpenDocument(
            {open.kind, contragent, open.left, at(2026, 2, 1), at(2026, 3, open.day), open.left + 5});
        if (open.kind.rawValue() >= DocType::BuyProperty)
            return;
        // Rows, which a rewrite of the whole document rewrote too.
        auto document = connector.get<ProductDocument>(id);
        addRow(*document, nails, 3, 7.25);
        document->setConfirmed(open.confirmed);
        ASSERT_EQ(connector.update(*document), 1);
    }

    std::unique_ptr<DocumentModel> posted(const Case &c)
    {
        std::unique_ptr<DocumentModel> document = newDocumentOfKind(c.kind, at(2026, 3, 10));
        document->setContragentID(party);
        document->setDocSum(c.sum);
        return document;
    }

    // A copy of the fixture's file, opened.
    void copyInto(Connector &copy, const QString &name)
    {
        const QString path = TestProject::freshPath(name);
        Connector::removeProjectFile(path);
        execSql("VACUUM INTO '" + path + "'");
        ASSERT_TRUE(copy.checkDB(path));
    }

    void settleByHeaders(Connector &copy, const Case &c)
    {
        RecordStore copyStore(copy);
        auto document = posted(c);
        PostingRun run(copyStore, *document, inputs);
        const int changes = sqlite3_total_changes(copy.db());
        StoreTransaction transaction(copy);
        ASSERT_TRUE(DebtSettlementStep::checkProductDocs(run));
        ASSERT_TRUE(transaction.commit());
        EXPECT_EQ(sqlite3_total_changes(copy.db()) - changes, c.written);
    }

    void settleByWholeDocuments(Connector &copy, const Case &c)
    {
        if (!isMoney(c.kind) && (buysBack(c.kind) ? c.balance >= 0 : c.balance <= 0))
            return;
        RecordStore copyStore(copy);
        auto document = posted(c);
        PostingRun run(copyStore, *document, inputs);
        const bool sales = buysBack(c.kind);
        DocType productKinds[2] = {sales ? DocType::SellProduct : DocType::BuyProduct,
                                   sales ? DocType::SellIntangibles : DocType::Return};
        const Decimal debt = Decimal::fromDouble(std::abs(c.balance));
        const Decimal amount =
            isMoney(c.kind) || document->innerDocSum() <= debt ? document->innerDocSum() : debt;
        StoreTransaction transaction(copy);
        ASSERT_TRUE(wholeDocumentSettlement(run, productKinds,
                                            sales ? DocType::SellProperty : DocType::BuyProperty, amount));
        ASSERT_TRUE(transaction.commit());
    }

    qint64 party = 0;
    qint64 nails = 0;
    qint64 warehouse = 0;
};

// Partial, whole and over-payment, a stop inside equal due dates, bounds by the debt, nothing to
// settle, a payment of nothing; each compared, every table, with the whole-document settlement.
TEST_F(DebtSettlement, HeaderReadsStoreWhatWholeDocumentReadsStored)
{
    const Case cases[] = {
        {"purchase below the first sale", DocType::BuyProduct, -1000, 10, 1},
        {"purchase equal to the first sale", DocType::BuyProduct, -1000, 60, 1},
        {"purchase ending inside equal due dates", DocType::BuyProduct, -1000, 111, 3},
        {"purchase into the last product of a due date", DocType::BuyProduct, -1000, 140, 4},
        {"purchase into the asset sale of that due date", DocType::BuyProduct, -1000, 160, 5},
        {"return beyond every sale", DocType::Return, -1000, 500, 7},
        {"purchase bound by the debt", DocType::BuyProduct, -50, 200, 1},
        {"asset purchase over the odd cents", DocType::BuyProperty, -1000, 215, 7},
        {"purchase while owed", DocType::BuyProduct, 10, 100, 0},
        {"purchase of nothing", DocType::BuyProduct, -100, 0, 1},
        {"receipt", DocType::MoneyFromContragent, 0, 150.01, 4},
        {"sale settling purchases and returns", DocType::SellProduct, 1000, 100, 4},
        {"intangibles sale bound by the debt", DocType::SellIntangibles, 30, 100, 2},
        {"asset sale beyond every purchase", DocType::SellProperty, 1000, 1000, 7},
        {"payment", DocType::MoneyToContragent, 0, 65.25, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        execSql(QString("UPDATE contragent SET balance=%1 WHERE id=%2").arg(c.balance).arg(party));
        const QStringList before = dump(connector.db());
        Connector headers, whole;
        copyInto(headers, "headers.pdb");
        copyInto(whole, "whole.pdb");
        settleByHeaders(headers, c);
        settleByWholeDocuments(whole, c);
        const QStringList stored = dump(whole.db());
        EXPECT_EQ(dump(headers.db()), stored);
        EXPECT_EQ(stored != before, c.written > 0 && c.sum > 0);
    }
}

// Open documents that cannot be read are not taken for none: the posting is refused with the
// cause and nothing is settled or stored.
TEST_F(DebtSettlement, AnUnreadableOpenDocumentRefusesThePosting)
{
    execSql(QString("UPDATE contragent SET balance=-100 WHERE id=%1").arg(party));
    execSql("ALTER TABLE property_doc RENAME COLUMN pay_to_date TO due");
    const QStringList before = dump(connector.db());
    auto purchase = productDocument(DocType::BuyProduct, at(2026, 3, 10));
    purchase->setContragentID(party);
    purchase->insertStockTo(connector.get<Stock>(warehouse).release());
    addRow(*purchase, nails, 10, 10);
    inputs.balanceDueValue = 100;
    EXPECT_FALSE(confirm(*purchase));
    EXPECT_EQ(inputs.alerts,
              QStringList{"The project file is damaged or unfamiliar: no such column: pay_to_date\n"
                          "Can't confirm document.\n"});
    EXPECT_EQ(dump(connector.db()), before);
}
