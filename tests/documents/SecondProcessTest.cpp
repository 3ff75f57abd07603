#include "Account.h"
#include "Contragent.h"
#include "MoneyDocument.h"
#include "MonthClosing.h"
#include "Params.h"
#include "Period.h"
#include "PostingEngine.h"
#include "PostingFixture.h"
#include "PostingTexts.h"
#include "Product.h"
#include "ProductDocument.h"
#include "Property.h"
#include "Stock.h"
#include "StoredDocument.h"
#include "StoredRecord.h"
#include "TestPrinting.h"

#include <sqlite3.h>

#include <functional>
#include <utility>

namespace {

// Plays the moment another process acts: the hook runs right after this connection first
// read the parameters row.
class InterleavedConnector : public Connector
{
public:
    std::function<void()> onParamsRead;

    std::unique_ptr<QObject> get(const QMetaObject &recordClass, qint64 id) override
    {
        std::unique_ptr<QObject> record = Connector::get(recordClass, id);
        if (onParamsRead && &recordClass == &Params::staticMetaObject)
            std::exchange(onParamsRead, nullptr)();
        return record;
    }
};

// The fixture's connector is this process; `other` is a second process of the program on the
// same project file.
class SecondProcess : public PostingFixture
{
protected:
    void SetUp() override
    {
        PostingFixture::SetUp();
        path = QString::fromUtf8(sqlite3_db_filename(connector.getDB(), "main"));
        ASSERT_TRUE(other.checkDB(path));
        other.setBusyTimeout(50);
        cash = addAccount("Cash", 100);
    }

    std::unique_ptr<MoneyDocument> storedDraft(double sum)
    {
        auto draft = moneyDocument(DocType::MoneyAdd, sum, at(2026, 3, 10));
        draft->settAccountTo(connector.get<Account>(cash).release());
        EXPECT_EQ(connector.insert(*draft), 1);
        return draft;
    }

    bool confirmElsewhere(qint64 id)
    {
        RecordStore otherStore(other);
        TestInputs elsewhere(at(2026, 3, 15));
        std::unique_ptr<MoneyDocument> copy = other.get<MoneyDocument>(id);
        copy->setDocTypeFromTypeID();
        return PostingEngine(otherStore, elsewhere).confirmDoc(*copy);
    }

    QString path;
    Connector other;
    qint64 cash = 0;
};

} // namespace

// Confirm in one process, then Confirm of the same draft still open in the other: the account
// rises once, the stored document stays the one confirmed, and the second is told why.
TEST_F(SecondProcess, DraftConfirmedOrDeletedElsewhereIsNotPostedAgain)
{
    struct Case
    {
        const char *name;
        bool deleteIt;
        QString line;
        double balance;
    };
    const Case cases[] = {
        {"confirmed", false, "The document has already been confirmed elsewhere.\n", 105},
        {"deleted", true, "The document has been deleted elsewhere.\n", 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        execSql("UPDATE account SET balance=100");
        auto draft = storedDraft(5);
        const qint64 id = draft->id();
        if (c.deleteIt) {
            MoneyDocument gone;
            gone.setId(id);
            ASSERT_EQ(other.deleteRecord(gone), 1);
        } else {
            ASSERT_TRUE(confirmElsewhere(id));
        }
        inputs.alerts.clear();

        EXPECT_FALSE(confirm(*draft));
        EXPECT_EQ(inputs.alerts, QStringList{c.line + PostingTexts::cantConfirm()});
        EXPECT_EQ(accountBalance(cash), c.balance);
        EXPECT_FALSE(draft->confirmed());
        EXPECT_EQ(draft->id(), id);
        const auto stored = connector.get<MoneyDocument>(id);
        EXPECT_EQ(stored != nullptr, !c.deleteIt);
        if (stored) {
            EXPECT_EQ(stored->docNumber(), 1);
        }
    }
}

// The last draft deleted elsewhere and a new one stored there takes its id: posting the old
// one from the editor that still holds it would overwrite the new document.
TEST_F(SecondProcess, PostingRefusesARowReplacedElsewhere)
{
    auto draft = storedDraft(5);
    const std::unique_ptr<DocumentModel> known = StoredDocument::read(connector, *draft);
    MoneyDocument gone;
    gone.setId(draft->id());
    ASSERT_EQ(other.deleteRecord(gone), 1);
    auto replacement = moneyDocument(DocType::MoneyAdd, 70, at(2026, 3, 11));
    ASSERT_EQ(other.insert(*replacement), 1);
    ASSERT_EQ(replacement->id(), draft->id());

    PostingEngine engine(store, inputs);
    engine.setKnownRow(known.get());
    EXPECT_FALSE(engine.confirmDoc(*draft));
    EXPECT_EQ(inputs.alerts,
              QStringList{"The document has been changed or replaced elsewhere since it was opened.\n" +
                          PostingTexts::cantConfirm()});
    EXPECT_EQ(accountBalance(cash), 100);
    const auto stored = connector.get<MoneyDocument>(draft->id());
    EXPECT_EQ(stored->docSum(), 70);
    EXPECT_FALSE(stored->confirmed());
}

// Two processes close the same month at once: the one that comes second finds it closed
// inside its transaction, so depreciation and the stock snapshot happen once.
TEST_F(SecondProcess, MonthClosedMeanwhileElsewhereIsNotClosedAgain)
{
    const qint64 main = addStock("Main");
    setStockLevel(main, addProduct("Nails"), 7);
    const qint64 van = addDepreciatedAsset("Van", 1200, 1200, 12);
    ASSERT_NE(van, 0);
    setLastPeriodSaved(20261);
    const QDateTime monthStart = Period::getMonthStartFromDate(inputs.fixedClock.now(), inputs.fixedClock);

    InterleavedConnector first;
    ASSERT_TRUE(first.checkDB(path));
    bool closedElsewhere = false;
    first.onParamsRead = [&] {
        RecordStore otherStore(other);
        auto params = other.get<Params>(1);
        closedElsewhere = MonthClosing(otherStore, inputs.fixedClock).closePeriod(monthStart, *params);
    };
    RecordStore firstStore(first);
    auto params = connector.get<Params>(1);
    const bool closedHere = MonthClosing(firstStore, inputs.fixedClock).closePeriod(monthStart, *params);

    EXPECT_TRUE(closedHere || closedElsewhere);
    EXPECT_EQ(lastPeriodSaved(), 20262);
    EXPECT_EQ(count("stock_history"), 1);
    EXPECT_EQ(connector.get<Property>(van)->currentCost(), 1100);
}

// On a file that cannot be written, Confirm says why instead of blaming a step.
TEST_F(SecondProcess, PostingOnAReadOnlyFileSaysSo)
{
    auto draft = storedDraft(5);
    execSql("PRAGMA query_only=1");
    EXPECT_FALSE(confirm(*draft));
    ASSERT_EQ(inputs.alerts.size(), 1);
    EXPECT_TRUE(inputs.alerts.front().contains("The project file is read-only"))
        << inputs.alerts.front().toStdString();
    execSql("PRAGMA query_only=0");
    EXPECT_EQ(accountBalance(cash), 100);
    EXPECT_FALSE(connector.get<MoneyDocument>(draft->id())->confirmed());
}

// A record the posting changes that the other process deleted is named as the cause, after the
// step's own line, not left to read as a failure of that step.
TEST_F(SecondProcess, ARecordDeletedElsewhereIsSaidInWords)
{
    const qint64 main = addStock("Main");
    struct Parties
    {
        qint64 supplier;
        qint64 nails;
    };
    struct Case
    {
        const char *name;
        bool purchase;
        std::function<std::unique_ptr<QObject>(const Parties &)> readElsewhere;
        QString stepLine;
    };
    const Case cases[] = {
        {"counterparty of a purchase", true,
         [this](const Parties &p) -> std::unique_ptr<QObject> { return other.get<Contragent>(p.supplier); },
         "Failed to change contragent's balance.\n"},
        {"product of a purchase", true,
         [this](const Parties &p) -> std::unique_ptr<QObject> { return other.get<Product>(p.nails); },
         "Row 1 (Nails): the product is no longer stored.\n"},
        {"account of a money receipt", false,
         [this](const Parties &) -> std::unique_ptr<QObject> { return other.get<Account>(cash); },
         "Failed to add doc sum to account balance.\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Parties parties{addContragent("Supplier"), addProduct("Nails", 5)};
        std::unique_ptr<DocumentModel> document;
        if (c.purchase) {
            auto purchase = productDocument(DocType::BuyProduct, at(2026, 3, 10));
            purchase->insertContragent(connector.get<Contragent>(parties.supplier).release());
            purchase->insertStockTo(connector.get<Stock>(main).release());
            addRow(*purchase, parties.nails, 2, 7);
            inputs.balanceDueValue = 14;
            document = std::move(purchase);
        } else {
            document = storedDraft(5);
        }
        const std::unique_ptr<QObject> elsewhere = c.readElsewhere(parties);
        ASSERT_TRUE(elsewhere);
        ASSERT_EQ(other.deleteRecord(*elsewhere), 1);
        inputs.alerts.clear();

        EXPECT_FALSE(confirm(*document));
        EXPECT_EQ(inputs.alerts,
                  QStringList{c.stepLine + StoredRecord::deletedText() + "\n" + PostingTexts::cantConfirm()});
        EXPECT_FALSE(document->confirmed());
    }
}

// Another program deletes a warehouse a product document names, after its rows were entered. A kind
// that moves the rows onto it or off it posts nothing: each row is refused by the warehouse's
// number, in the words a record deleted elsewhere is said in, and no stock, balance, base cost or
// debt changes. A warehouse the kind moves nothing on (a sale's To, a purchase's From) refuses
// nothing.
TEST_F(SecondProcess, EveryKindRefusesTheRowsOfAWarehouseDeletedElsewhere)
{
    const qint64 partner = addContragent("Partner", 25);
    const qint64 nails = addProduct("Nails", 5);
    const qint64 bolts = addProduct("Bolts", 2);
    // Debts a posting settles: a sale the partner still owes for, a purchase still owed to them.
    const qint64 sold =
        addOpenDocument({DocType::SellProduct, partner, 40, at(2026, 2, 1), at(2026, 3, 1), 40, 1});
    const qint64 bought =
        addOpenDocument({DocType::BuyProduct, partner, 15, at(2026, 2, 1), at(2026, 3, 1), 15, 1});
    const QString leaves = "Row 1 (Nails): the warehouse #{from} it leaves is no longer stored.\n"
                           "Row 2 (Bolts): the warehouse #{from} it leaves is no longer stored.\n";
    const QString goesTo = "Row 1 (Nails): the warehouse #{to} it goes to is no longer stored.\n"
                           "Row 2 (Bolts): the warehouse #{to} it goes to is no longer stored.\n";
    const QString both = "Row 1 (Nails): the warehouse #{from} it leaves is no longer stored.\n"
                         "Row 1 (Nails): the warehouse #{to} it goes to is no longer stored.\n"
                         "Row 2 (Bolts): the warehouse #{from} it leaves is no longer stored.\n"
                         "Row 2 (Bolts): the warehouse #{to} it goes to is no longer stored.\n";
    const struct
    {
        DocType kind;
        bool fromGone;
        bool toGone;
        QString lines; // "" where the document posts
    } cases[] = {
        {DocType::BuyProduct, false, true, goesTo},    {DocType::AddProduct, false, true, goesTo},
        {DocType::Return, false, true, goesTo},        {DocType::SellProduct, true, false, leaves},
        {DocType::DeleteProduct, true, false, leaves}, {DocType::MoveProduct, true, false, leaves},
        {DocType::MoveProduct, false, true, goesTo},   {DocType::MoveProduct, true, true, both},
        {DocType::SellProduct, false, true, {}},       {DocType::BuyProduct, true, false, {}},
    };
    // Stored before any is deleted: a new warehouse never takes the number of one deleted.
    QList<std::pair<qint64, qint64>> warehouses;
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        warehouses.append({addStock(QString("From %1").arg(i)), addStock(QString("To %1").arg(i))});
        setStockLevel(warehouses.last().first, nails, 10);
        setStockLevel(warehouses.last().first, bolts, 10);
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind.name().toStdString() + (c.fromGone ? ", From deleted" : "") +
                     (c.toGone ? ", To deleted" : ""));
        const auto [from, to] = warehouses.takeFirst();
        auto document = productDocument(c.kind, at(2026, 3, 10));
        if (c.kind != DocType::MoveProduct && c.kind != DocType::AddProduct &&
            c.kind != DocType::DeleteProduct)
            document->insertContragent(connector.get<Contragent>(partner).release());
        document->insertStockFrom(connector.get<Stock>(from).release());
        document->insertStockTo(connector.get<Stock>(to).release());
        addRow(*document, nails, 4, 3);
        addRow(*document, bolts, 4, 1);
        // As another program does: the warehouse goes, the stock it held stays.
        for (const qint64 gone : {c.fromGone ? from : 0, c.toGone ? to : 0}) {
            if (gone == 0)
                continue;
            const std::unique_ptr<Stock> stock = other.get<Stock>(gone);
            ASSERT_TRUE(stock);
            ASSERT_EQ(other.deleteRecord(*stock), 1);
        }
        const double balance = contragentBalance(partner);
        const double soldLeft = connector.get<ProductDocument>(sold)->leftToPay();
        const double boughtLeft = connector.get<ProductDocument>(bought)->leftToPay();
        const qint64 number = counter(c.kind);
        const int documents = count("product_doc");
        inputs.balanceDueValue = 16;
        inputs.alerts.clear();

        const bool posted = confirm(*document);
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(posted) << inputs.alerts.join("").toStdString();
            EXPECT_EQ(counter(c.kind), number + 1);
            continue;
        }
        EXPECT_FALSE(posted);
        QString expected = c.lines + StoredRecord::deletedText() + "\n" + PostingTexts::cantConfirm();
        expected.replace("{from}", QString::number(from)).replace("{to}", QString::number(to));
        EXPECT_EQ(inputs.alerts.join("").toStdString(), expected.toStdString());
        EXPECT_EQ(inputs.alerts.size(), 1);
        EXPECT_EQ(stockLevel(from, nails), 10);
        EXPECT_EQ(stockLevel(from, bolts), 10);
        EXPECT_EQ(stockLevel(to, nails), -1);
        EXPECT_EQ(stockLevel(to, bolts), -1);
        EXPECT_EQ(productBaseCost(nails), 5);
        EXPECT_EQ(productBaseCost(bolts), 2);
        EXPECT_EQ(contragentBalance(partner), balance);
        EXPECT_EQ(connector.get<ProductDocument>(sold)->leftToPay(), soldLeft);
        EXPECT_EQ(connector.get<ProductDocument>(bought)->leftToPay(), boughtLeft);
        EXPECT_EQ(counter(c.kind), number);
        EXPECT_EQ(count("product_doc"), documents);
        EXPECT_FALSE(document->confirmed());
        EXPECT_EQ(document->id(), 0);
    }
}

// Another program deletes a warehouse or a product that still holds stock, then a new one is
// stored. The new record takes a number the stock does not name: it inherits none of the stock,
// and a purchase typed for the deleted record is still refused by its number at Confirm rather
// than posted onto the new one.
TEST_F(SecondProcess, ANewRecordNeverTakesTheNumberOfOneDeletedThatStockNames)
{
    const qint64 supplier = addContragent("Supplier");
    const qint64 main = addStock("Main");
    const struct
    {
        const char *name;
        bool warehouseGone;
    } cases[] = {{"warehouse deleted", true}, {"product deleted", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 old = addStock("Old Store");
        const qint64 gears = addProduct("Gears", 2);
        setStockLevel(old, gears, 6);
        setStockLevel(main, gears, 1);
        auto purchase = productDocument(DocType::BuyProduct, at(2026, 3, 10));
        purchase->insertContragent(connector.get<Contragent>(supplier).release());
        purchase->insertStockTo(connector.get<Stock>(c.warehouseGone ? old : main).release());
        addRow(*purchase, gears, 3, 2);
        inputs.balanceDueValue = 6;
        const qint64 gone = c.warehouseGone ? old : gears;
        ASSERT_TRUE(other.execService(
            QString("DELETE FROM %1 WHERE id=%2").arg(c.warehouseGone ? "stock" : "product").arg(gone)));
        const qint64 added = c.warehouseGone ? addStock("New Store") : addProduct("Sprockets", 9);
        EXPECT_GT(added, gone);
        EXPECT_EQ(stockLevel(c.warehouseGone ? added : old, c.warehouseGone ? gears : added), -1);
        inputs.alerts.clear();

        EXPECT_FALSE(confirm(*purchase));
        const QString line =
            c.warehouseGone
                ? QString("Row 1 (Gears): the warehouse #%1 it goes to is no longer stored.\n").arg(gone)
                : QString("Row 1 (Gears): the product is no longer stored.\n");
        EXPECT_EQ(inputs.alerts,
                  QStringList{line + StoredRecord::deletedText() + "\n" + PostingTexts::cantConfirm()});
        EXPECT_EQ(stockLevel(old, gears), 6);
        EXPECT_EQ(stockLevel(main, gears), 1);
        EXPECT_EQ(count("product_doc"), 0);
    }
}
