#include "BalanceComputation.h"
#include "ReportFixture.h"

#include "Account.h"
#include "Contragent.h"
#include "Manager.h"
#include "MoneyDocument.h"
#include "ProductDocument.h"
#include "PropertyDocument.h"
#include "Stock.h"
#include "WriteBetweenReads.h"

#include <KeptProductCost.h>

#include <sqlite3.h>

#include <algorithm>
#include <functional>

using BalanceComputationTest = ReportFixture;

// Every section over a fixture of two currencies and the records each section must leave out.
TEST_F(BalanceComputationTest, SectionsInOrderWithTheirLinesByName)
{
    addAccountIn("cash box", 100, euro);
    addAccountIn("Bank", 1500, dollar);    // converted at 2
    addAccountIn("Zloty safe", 40, pound); // a rate <= 0 counts as missing
    setRate(pound, 0);
    addAccountIn("Overdraft", -40, euro);
    hide("account", addAccountIn("Hidden", 999, euro));

    const qint64 main = addStock("Main");
    const qint64 a = addProduct("A", 10);
    setStockLevel(main, a, 3, 2);                   // reserved counts: 5 x 10
    setStockLevel(main, addProduct("B", 0.125), 1); // 50 + 0.125 rounds half-even to 50.12
    addStock("Empty");                              // no stock row: no line, heading stays
    const qint64 zero = addStock("Zero");
    setStockLevel(zero, a, 0);
    setStockLevel(zero, 999, 5); // no such product adds 0
    const qint64 secret = addStock("Secret");
    setStockLevel(secret, a, 7);
    hide("stock", secret);

    addAsset("Van", 1000);
    addAsset("Old car", 300, 12345); // sold
    addAsset("Written", 0);

    addContragent("beta", -250);
    addContragent("Alpha", 300);
    addContragent("Nobody", 0);
    hide("contragent", addContragent("Hidden", 500));
    addEmployee("Ivan", -20);

    const BalanceSheet sheet = BalanceComputation::compute(connector).value();
    EXPECT_EQ(lines(sheet.rows()), (QStringList{
                                       "#Cash|850|0",
                                       "Bank ($ 1500.0)|750|0",
                                       "Overdraft|-40|0",
                                       "Zloty safe (£ 40.0)|40|0",
                                       "cash box|100|0",
                                       "#Products On Warehouses|50.12|0",
                                       "Main|50.12|0",
                                       "Zero|0|0",
                                       "#Fixed Assets|1000|0",
                                       "Van|1000|0",
                                       "#Customers / Suppliers|250|300",
                                       "Alpha|0|300",
                                       "beta|250|0",
                                       "#Employees|20|0",
                                       "Ivan|20|0",
                                       "#=TOTAL:|2170.12|300",
                                       "#=BALANCE:|1870.12|0",
                                   }));
    EXPECT_EQ(sheet.balance, Decimal::fromString("1870.12"));
}

TEST_F(BalanceComputationTest, NothingToShowLeavesTheTwoClosingLines)
{
    hide("account", addAccountIn("Hidden", 10, euro));
    addContragent("Settled", 0);
    addAsset("Sold", 10, 99);
    const BalanceSheet sheet = BalanceComputation::compute(connector).value();
    EXPECT_EQ(lines(sheet.rows()), (QStringList{"#=TOTAL:|0|0", "#=BALANCE:|0|0"}));
    EXPECT_EQ(sheet.balance, Decimal::zero());

    // More credit than debet: the difference stands on the credit side, the figure negative.
    addContragent("Supplier", 1200);
    addAccountIn("Bank", 1000, euro);
    const BalanceSheet owing = BalanceComputation::compute(connector).value();
    EXPECT_EQ(lines(owing.rows()).mid(4), (QStringList{"#=TOTAL:|1000|1200", "#=BALANCE:|0|200"}));
    EXPECT_EQ(owing.balance, Decimal(-200));
}

// A heading and the total add each account's converted amount and round after every
// addition; a warehouse enters them with its rounded line.
TEST_F(BalanceComputationTest, AmountsRoundAfterEveryAddition)
{
    addAccountIn("One", 0.125, euro);
    addAccountIn("Two", 0.125, euro);
    const qint64 main = addStock("Main");
    setStockLevel(main, addProduct("P", 0.125), 1);
    setStockLevel(main, addProduct("Q", 0.125), 1);
    const QStringList shown = balanceLines();
    EXPECT_EQ(shown,
              (QStringList{"#Cash|0.24|0", "One|0.12|0", "Two|0.12|0", "#Products On Warehouses|0.24|0",
                           "Main|0.24|0", "#=TOTAL:|0.48|0", "#=BALANCE:|0.48|0"}));
}

// The header's figure is the sheet's own, computed without its lines: the same additions in the
// same order, so sub-cent amounts round alike (converted at 2, in name order "a" 0.01 comes
// before "b" 0.005 and makes the half cent round up; in the order stored it would not).
TEST_F(BalanceComputationTest, FigureIsTheSheetsBalance)
{
    const struct
    {
        const char *what;
        std::function<void()> fill;
        const char *figure;
    } cases[] = {
        {"nothing", [] {}, "0"},
        {"halves in name order",
         [this] {
             addAccountIn("b", 0.01, dollar);
             addAccountIn("a", 0.02, dollar);
         },
         "0.02"},
        {"every section",
         [this] {
             addAccountIn("Bank", 1500.125, dollar);
             addAccountIn("Overdraft", -40.005, euro);
             setStockLevel(addStock("Main"), addProduct("P", 0.125), 3);
             addAsset("Van", 12345678901.23);
             addAsset("Truck", 0.015);
             addContragent("Supplier", 98765432109.87);
             addContragent("Customer", -0.005);
             addEmployee("Ivan", -20.5);
         },
         "-86419752477.7"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.fill();
        const Decimal figure = BalanceComputation::figure(connector).value();
        EXPECT_EQ(figure, BalanceComputation::compute(connector).value().balance);
        EXPECT_EQ(figure.toString(), QString::fromLatin1(c.figure));
        for (const char *table : {"account", "stock_row", "property", "contragent", "manager"})
            connector.execService(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }
}

// Another process posts a payment (the customer's debt moves into the bank) while the balance
// is read: whichever statement it commits before, the balance is the one before or the one
// after, never cash from before beside debts from after.
TEST_F(BalanceComputationTest, APostingElsewhereShowsWholeOrNotAtAll)
{
    addAccountIn("Bank", 1000, euro);
    addContragent("Customer", -250);
    addEmployee("Ivan", -20);
    Connector other;
    ASSERT_TRUE(other.checkDB(QString::fromUtf8(sqlite3_db_filename(connector.getDB(), "main"))));
    other.setBusyTimeout(0); // a commit that would wait for the reader gives up instead
    const auto setBalances = [](Connector &on, int bank, int customer) {
        return on.execService(QStringLiteral("BEGIN")) &&
               on.execService(QStringLiteral("UPDATE account SET balance=%1 WHERE name='Bank'").arg(bank)) &&
               on.execService(
                   QStringLiteral("UPDATE contragent SET balance=%1 WHERE name='Customer'").arg(customer)) &&
               on.execService(QStringLiteral("COMMIT"));
    };
    const QStringList before = balanceLines();
    ASSERT_TRUE(setBalances(connector, 1250, 0));
    const QStringList after = balanceLines();
    ASSERT_NE(before, after);

    const int statements = WriteBetweenReads::selectsOf(connector, [this] { balanceLines(); });
    ASSERT_GE(statements, 5);
    for (int nth = 1; nth <= statements; ++nth) {
        ASSERT_TRUE(setBalances(connector, 1000, -250));
        const WriteBetweenReads elsewhere(connector, nth, [&] { setBalances(other, 1250, 0); });
        const QStringList shown = balanceLines();
        EXPECT_TRUE(shown == before || shown == after) << "posted before statement " << nth << "\n"
                                                       << shown.join('\n').toStdString();
    }
}

TEST(BalanceCashLine, NameAndConversion)
{
    const struct
    {
        qint64 currency;
        std::optional<qint64> defaultCurrency;
        double balance;
        QString name;
    } names[] = {
        {2, 3, 1500, "Bank ($ 1500.0)"},
        {2, 3, -20, "Bank ($ -20.0)"},
        {2, 3, 1234.5, "Bank ($ 1234.5)"},
        {2, 3, 1e15, "Bank ($ 1e+15)"},
        {3, 3, 1500, "Bank"},
        {2, std::nullopt, 1500, "Bank"}, // parameters not read
    };
    for (const auto &c : names)
        EXPECT_EQ(BalanceComputation::cashLineName("Bank", c.currency, c.balance, c.defaultCurrency), c.name);

    const auto decimal = [](const char *text) { return Decimal::fromString(QString::fromLatin1(text)); };
    EXPECT_EQ(BalanceComputation::convertedBalance(decimal("1500"), true, decimal("2")), decimal("750"));
    // Divided in decimals: 0.11 / 0.4 is 0.275 exactly, where a double quotient falls short of it.
    EXPECT_EQ(BalanceComputation::convertedBalance(decimal("0.11"), true, decimal("0.4")), decimal("0.275"));
    for (const Decimal &rate : {decimal("0"), decimal("-2"), Decimal::notANumber()})
        EXPECT_EQ(BalanceComputation::convertedBalance(decimal("1500"), true, rate), decimal("1500"))
            << rate.toString().toStdString();
    EXPECT_EQ(BalanceComputation::convertedBalance(decimal("1500"), false, decimal("0")), decimal("1500"));
}

// A converted balance rounds half to even from its exact quotient: 0.11 at 0.4 is 0.275 and
// shows 0.28, 0.27 at 1.2 is 0.225 and shows 0.22 (a double quotient gives 0.27 and 0.23).
TEST_F(BalanceComputationTest, ConversionRoundsTheExactQuotient)
{
    addAccountIn("a", 0.11, dollar);
    setRate(dollar, 0.4);
    addAccountIn("b", 0.27, pound);
    setRate(pound, 1.2);
    EXPECT_EQ(balanceLines(), (QStringList{"#Cash|0.5|0", "a ($ 0.11)|0.28|0", "b (£ 0.27)|0.22|0",
                                           "#=TOTAL:|0.5|0", "#=BALANCE:|0.5|0"}));
}

// What each kind of document moves in the balance: the lines a posting changes, as they read
// after it ("-name" for a line gone), each from the same start.
class BalanceMoves;

struct MoveCase
{
    const char *kind;
    std::unique_ptr<DocumentModel> (*document)(BalanceMoves &);
    QStringList moves;
};

class BalanceMoves : public ReportFixture, public testing::WithParamInterface<MoveCase>
{
public:
    void SetUp() override
    {
        ReportFixture::SetUp();
        bank = addAccountIn("Bank", 1000, euro);
        dollars = addAccountIn("Dollars", 200, dollar);
        alpha = addContragent("Alpha");
        ivan = addEmployee("Ivan");
        main = addStock("Main");
        nail = addProduct("Nail", 10);
        setStockLevel(main, nail, 5);
    }

    std::unique_ptr<DocumentModel> money(DocType kind, double sum, qint64 from, qint64 to)
    {
        auto document = moneyDocument(kind, sum, at(2026, 3, 10));
        if (from)
            document->settAccountFrom(connector.get<Account>(from).release());
        if (to)
            document->settAccountTo(connector.get<Account>(to).release());
        document->insertContragent(connector.get<Contragent>(alpha).release());
        document->settEmployee(connector.get<Manager>(ivan).release());
        return document;
    }

    std::unique_ptr<DocumentModel> goods(DocType kind, double amount, double price)
    {
        auto document = productDocument(kind, at(2026, 3, 10));
        document->insertContragent(connector.get<Contragent>(alpha).release());
        document->insertStockFrom(connector.get<Stock>(main).release());
        document->insertStockTo(connector.get<Stock>(main).release());
        addRow(*document, nail, amount, price);
        inputs.balanceDueValue = amount * price;
        return document;
    }

    std::unique_ptr<DocumentModel> asset(double sum)
    {
        auto document = propertyDocument(DocType::BuyProperty, at(2026, 3, 10));
        document->insertContragent(connector.get<Contragent>(alpha).release());
        document->property()->setName("Van");
        inputs.docSumValue = sum;
        return document;
    }

    void setConvertedSum(double sum) { inputs.docSumToValue = sum; }

    static QStringList moved(const QStringList &before, const QStringList &after)
    {
        QStringList changes;
        for (const QString &line : after) {
            if (!before.contains(line))
                changes.append(line);
        }
        const auto nameOf = [](const QString &line) { return line.section('|', 0, 0); };
        for (const QString &line : before) {
            if (std::none_of(after.begin(), after.end(),
                             [&](const QString &a) { return nameOf(a) == nameOf(line); }))
                changes.append('-' + nameOf(line));
        }
        return changes;
    }

    qint64 bank = 0, dollars = 0, alpha = 0, ivan = 0, main = 0, nail = 0;
};

TEST_P(BalanceMoves, PostingMovesItsLines)
{
    const QStringList before = balanceLines();
    ASSERT_EQ(before, (QStringList{"#Cash|1100|0", "Bank|1000|0", "Dollars ($ 200.0)|100|0",
                                   "#Products On Warehouses|50|0", "Main|50|0", "#=TOTAL:|1150|0",
                                   "#=BALANCE:|1150|0"}));
    std::unique_ptr<DocumentModel> document = GetParam().document(*this);
    ASSERT_TRUE(confirm(*document)) << inputs.alerts.join("").toStdString();
    EXPECT_EQ(moved(before, balanceLines()), GetParam().moves);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BalanceMoves,
    testing::Values(
        MoveCase{"ReceiptFromCustomer",
                 [](BalanceMoves &f) { return f.money(DocType::MoneyFromContragent, 100, 0, f.bank); },
                 {"#Cash|1200|0", "Bank|1100|0", "#Customers / Suppliers|0|100", "Alpha|0|100",
                  "#=TOTAL:|1250|100"}},
        MoveCase{"PaymentToSupplier",
                 [](BalanceMoves &f) { return f.money(DocType::MoneyToContragent, 100, f.bank, 0); },
                 {"#Cash|1000|0", "Bank|900|0", "#Customers / Suppliers|100|0", "Alpha|100|0"}},
        MoveCase{"Spending",
                 [](BalanceMoves &f) { return f.money(DocType::MoneyToExpend, 30, f.bank, 0); },
                 {"#Cash|1070|0", "Bank|970|0", "#=TOTAL:|1120|0", "#=BALANCE:|1120|0"}},
        MoveCase{"SalaryAdvance",
                 [](BalanceMoves &f) { return f.money(DocType::MoneyToEmployee, 50, f.bank, 0); },
                 {"#Cash|1050|0", "Bank|950|0", "#Employees|50|0", "Ivan|50|0"}},
        MoveCase{"TransferIntoDollars",
                 [](BalanceMoves &f) {
                     f.setConvertedSum(200);
                     return f.money(DocType::InnerTransaction, 100, f.bank, f.dollars);
                 },
                 {"Bank|900|0", "Dollars ($ 400.0)|200|0", "-Dollars ($ 200.0)"}},
        MoveCase{"PurchaseOnCredit",
                 [](BalanceMoves &f) { return f.goods(DocType::BuyProduct, 2, 12); },
                 // the new base cost rounds to 10.57: seven nails are worth 73.99
                 {"#Products On Warehouses|73.99|0", "Main|73.99|0", "#Customers / Suppliers|0|24",
                  "Alpha|0|24", "#=TOTAL:|1173.99|24", "#=BALANCE:|1149.99|0"}},
        MoveCase{"SaleOnCredit",
                 [](BalanceMoves &f) { return f.goods(DocType::SellProduct, 2, 30); },
                 {"#Products On Warehouses|30|0", "Main|30|0", "#Customers / Suppliers|60|0", "Alpha|60|0",
                  "#=TOTAL:|1190|0", "#=BALANCE:|1190|0"}},
        MoveCase{"WriteOff",
                 [](BalanceMoves &f) { return f.goods(DocType::DeleteProduct, 1, 0); },
                 {"#Products On Warehouses|40|0", "Main|40|0", "#=TOTAL:|1140|0", "#=BALANCE:|1140|0"}},
        MoveCase{"FixedAssetOnCredit",
                 [](BalanceMoves &f) { return f.asset(500); },
                 {"#Fixed Assets|500|0", "Van|500|0", "#Customers / Suppliers|0|500", "Alpha|0|500",
                  "#=TOTAL:|1650|500"}}),
    [](const testing::TestParamInfo<MoveCase> &kind) { return std::string(kind.param.kind); });

// A read that fails at any statement gives no sheet and no figure, never one short of the
// section the statement would have read; the reads after the failure give rows, and the
// connector's last read tells nothing. Failing here: SQLite interrupted at that statement. The
// stock holds a product deleted since the file keeps costs and one deleted before, whose costs
// are read too.
TEST_F(BalanceComputationTest, AFailedReadGivesNoSheetAndNoFigure)
{
    addAccountIn("Bank", 1000, euro);
    const qint64 main = addStock("Main");
    setStockLevel(main, addProduct("A", 10), 3);
    const qint64 before = addProduct("Deleted before", 2);
    setStockLevel(main, before, 5);
    execSql(QStringLiteral("DELETE FROM product WHERE id=%1").arg(before));
    ASSERT_TRUE(connector.execService(KeptProductCost::statement()));
    const qint64 since = addProduct("Deleted since", 4);
    setStockLevel(main, since, 2);
    execSql(QStringLiteral("DELETE FROM product WHERE id=%1").arg(since));
    addAsset("Van", 500);
    addContragent("Customer", -250);
    addEmployee("Ivan", 20);
    const QStringList whole = balanceLines();
    const int statements = WriteBetweenReads::selectsOf(connector, [this] { balanceLines(); });
    ASSERT_GE(statements, 6);
    const auto interrupted = [this] { sqlite3_interrupt(connector.getDB()); };
    for (int nth = 1; nth <= statements; ++nth) {
        SCOPED_TRACE(nth);
        {
            const WriteBetweenReads failing(connector, nth, interrupted);
            EXPECT_FALSE(BalanceComputation::compute(connector).has_value());
            if (nth < statements) {
                EXPECT_GT(failing.selects(), nth);
                EXPECT_FALSE(connector.readFailed()) << "a later read gave rows";
            }
        }
        {
            const WriteBetweenReads failing(connector, nth, interrupted);
            EXPECT_FALSE(BalanceComputation::figure(connector).has_value());
        }
    }
    EXPECT_EQ(balanceLines(), whole);
}
