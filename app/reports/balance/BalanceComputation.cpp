#include "BalanceComputation.h"

#include <Connector.h>
#include <Currency.h>
#include <CurrencyStruct.h>
#include <Formatting.h>
#include <LastKnownCost.h>
#include <NameOrder.h>
#include <ProductDocument.h>
#include <ReadSnapshot.h>
#include <RoundedMoneySum.h>

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <ReportRowTree.h>

#include <cmath>
#include <optional>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("BalanceViewController", text);
}

enum class Side { Debet, Credit };

// One column pair's running sums, each rounded half to even after every addition.
struct Sums
{
    RoundedMoneySum debet;
    RoundedMoneySum credit;

    RoundedMoneySum &on(Side side) { return side == Side::Debet ? debet : credit; }
    void setOn(BalanceRow &row) const
    {
        row.setInnerDebet(debet.value());
        row.setInnerCredit(credit.value());
    }
};

// The rows of one computation in display order (or, without a tree, only the total's sums). A
// line's amount adds into its section's heading and the total line as it comes; a heading takes
// its sums when the next section opens.
class Sheet
{
public:
    explicit Sheet(ReportRowTree *tree) : m_tree(tree) {}

    // A new section's heading, appended.
    void openSection(const QString &name)
    {
        closeSection();
        if (!m_tree)
            return;
        m_heading = &static_cast<BalanceRow &>(
            m_tree->append(std::make_unique<BalanceRow>(ReportRow::Kind::Group, ++m_sections)));
        m_heading->setName(name);
    }
    // A line of the open section, its amount (a double as stored, a decimal quotient or a sum
    // already rounded) on one side.
    template <class Amount> void line(QString name, Side side, const Amount &amount)
    {
        m_total.on(side).add(amount);
        if (!m_tree)
            return;
        auto &row = static_cast<BalanceRow &>(m_tree->append(std::make_unique<BalanceRow>()));
        row.setName(std::move(name));
        row.setParentGroup(m_sections);
        RoundedMoneySum own;
        own.add(amount);
        if (side == Side::Debet)
            row.setInnerDebet(own.value());
        else
            row.setInnerCredit(own.value());
        m_section.on(side).add(amount);
    }
    // Gives the last heading its sums; the total's sums.
    const Sums &close()
    {
        closeSection();
        return m_total;
    }

private:
    void closeSection()
    {
        if (m_heading)
            m_section.setOn(*m_heading);
        m_heading = nullptr;
        m_section = {};
    }

    ReportRowTree *m_tree;
    qint64 m_sections = 0;
    BalanceRow *m_heading = nullptr;
    Sums m_section;
    Sums m_total;
};

template <class T> void sortByName(QList<T> &items)
{
    NameOrder::stableSortByName(items, [](const T &item) -> const QString & { return item.name; });
}

std::optional<qint64> defaultCurrency(Connector &connector)
{
    std::optional<qint64> currency;
    connector.selectRows(QStringLiteral("SELECT default_currency FROM params WHERE id=?"), {1},
                         [&currency](const SqlRow &row) { currency = row.integer(0); });
    return currency;
}

void addCash(Connector &connector, Sheet &sheet)
{
    struct Account
    {
        QString name;
        qint64 currencyId;
        double balance;
        bool hasCurrency;
        double rate;
    };
    QList<Account> accounts;
    connector.selectRows(
        QStringLiteral("SELECT account.name, account.currency_id, account.balance, currency.id, "
                       "currency.rate FROM account LEFT JOIN currency ON "
                       "currency.id=account.currency_id WHERE account.is_hidden=? ORDER BY account.id"),
        {0}, [&accounts](const SqlRow &row) {
            accounts.append({row.text(0), row.integer(1), row.real(2), !row.isNull(3), row.real(4)});
        });
    if (accounts.isEmpty())
        return;
    sortByName(accounts);
    const std::optional<qint64> currency = defaultCurrency(connector);
    sheet.openSection(tr("Cash"));
    for (const Account &account : std::as_const(accounts)) {
        // Both as their records hold them: the balance at two places, the rate at four.
        const Decimal balance = Decimal::fromDouble(account.balance).rounded(DecimalHandler::money());
        const Decimal rate = Decimal::fromDouble(account.rate).rounded(Currency::decimalHandler());
        sheet.line(
            BalanceComputation::cashLineName(account.name, account.currencyId, account.balance, currency),
            Side::Debet, BalanceComputation::convertedBalance(balance, account.hasCurrency, rate));
    }
}

// One stock row as the balance reads it: what it holds (reserve included) and at what cost, the
// cost its record held when it went where the product is no longer stored.
struct StockLevel
{
    qint64 stockID = 0;
    bool stockGone = false;
    double held = 0;
    double cost = 0;
    qint64 goneProduct = 0; // a product no longer stored, else 0
};

// Stock rows in the order they were stored, the warehouse and the product LEFT JOINed: stock on a
// warehouse or of a product no longer stored is still stock.
QList<StockLevel> readStockLevels(Connector &connector)
{
    QList<StockLevel> levels;
    QList<qint64> goneProducts;
    connector.selectRows(
        QStringLiteral(
            "SELECT stock_row.stock_id, stock.id IS NULL, stock_row.amount+stock_row.amount_reserved, "
            "product.base_cost, product.id IS NULL, stock_row.product_id FROM stock_row "
            "LEFT JOIN stock ON stock.id=stock_row.stock_id "
            "LEFT JOIN product ON product.id=stock_row.product_id ORDER BY stock_row.id"),
        {}, [&](const SqlRow &row) {
            const qint64 goneProduct = row.integer(4) != 0 ? row.integer(5) : 0;
            levels.append({row.integer(0), row.integer(1) != 0, row.real(2), row.real(3), goneProduct});
            if (goneProduct != 0)
                goneProducts.append(goneProduct);
        });
    if (goneProducts.isEmpty())
        return levels;
    const QHash<qint64, Decimal> costs = LastKnownCost::of(connector, goneProducts);
    for (StockLevel &level : levels) {
        if (level.goneProduct != 0)
            level.cost = costs.value(level.goneProduct).toDouble();
    }
    return levels;
}

void addStock(Connector &connector, Sheet &sheet)
{
    struct Warehouse
    {
        QString name;
        bool hasRows = false;
        RoundedMoneySum amount;
    };
    QList<Warehouse> warehouses;
    QHash<qint64, qsizetype> indexOf;
    connector.selectRows(QStringLiteral("SELECT id, name FROM stock WHERE is_hidden=? ORDER BY id"), {0},
                         [&](const SqlRow &row) {
                             indexOf.insert(row.integer(0), warehouses.size());
                             warehouses.append({row.text(1), false, {}});
                         });
    // A warehouse's amount is the running sum of its rows, rounded after every row; a deleted
    // warehouse's line is named by its number.
    for (const StockLevel &level : readStockLevels(connector)) {
        auto found = indexOf.constFind(level.stockID);
        if (found == indexOf.constEnd()) {
            // A hidden warehouse is left out; a deleted one holding nothing is no line.
            if (!level.stockGone || level.held == 0)
                continue;
            found = indexOf.insert(level.stockID, warehouses.size());
            warehouses.append({ProductDocument::deletedStockName(level.stockID), false, {}});
        }
        Warehouse &warehouse = warehouses[*found];
        warehouse.hasRows = true;
        warehouse.amount.add(level.held * level.cost);
    }
    if (warehouses.isEmpty())
        return;
    sortByName(warehouses);
    sheet.openSection(tr("Products On Warehouses"));
    for (const Warehouse &warehouse : std::as_const(warehouses)) {
        if (warehouse.hasRows)
            sheet.line(warehouse.name, Side::Debet, warehouse.amount);
    }
}

struct Named
{
    QString name;
    double amount;
};

// One statement's names and amounts in name order.
QList<Named> namedAmounts(Connector &connector, const QString &sql, const QVariantList &params)
{
    QList<Named> items;
    connector.selectRows(sql, params, [&items](const SqlRow &row) {
        items.append({row.text(0), row.real(1)});
    });
    sortByName(items);
    return items;
}

void addFixedAssets(Connector &connector, Sheet &sheet)
{
    QList<Named> assets = namedAmounts(
        connector,
        QStringLiteral(
            "SELECT name, current_cost FROM property WHERE sold_date=? AND current_cost>? ORDER BY id"),
        {0, 0});
    if (assets.isEmpty())
        return;
    sheet.openSection(tr("Fixed Assets"));
    for (Named &asset : assets)
        sheet.line(std::move(asset.name), Side::Debet, asset.amount);
}

// Counterparties and employees: what they are owed on the credit side, what they owe on the
// debet side.
void addParties(Connector &connector, Sheet &sheet, const QString &table, const QString &title)
{
    QList<Named> parties = namedAmounts(
        connector,
        QStringLiteral(
            "SELECT name, balance FROM %1 WHERE is_hidden=? AND (balance>? OR balance<?) ORDER BY id")
            .arg(table),
        {0, 0, 0});
    if (parties.isEmpty())
        return;
    sheet.openSection(title);
    for (Named &party : parties) {
        if (party.amount >= 0)
            sheet.line(std::move(party.name), Side::Credit, party.amount);
        else
            sheet.line(std::move(party.name), Side::Debet, party.amount * -1);
    }
}

// Every section in order, all read in one snapshot: a posting committed between two of them
// would move money out of one section without it arriving in another. False when a read failed:
// a section it left out would make the balance wrong by its amount.
bool readSections(Connector &connector, Sheet &sheet)
{
    const ReadSnapshot snapshot(connector);
    addCash(connector, sheet);
    addStock(connector, sheet);
    addFixedAssets(connector, sheet);
    addParties(connector, sheet, QStringLiteral("contragent"), tr("Customers / Suppliers"));
    addParties(connector, sheet, QStringLiteral("manager"), tr("Employees"));
    return !snapshot.readFailed();
}

} // namespace

std::optional<BalanceSheet> BalanceComputation::compute(Connector &connector)
{
    BalanceSheet result;
    result.table = std::make_unique<ReportTable>();
    ReportRowTree &tree = result.table->rows();
    tree.setHidesZeroRows(false);
    Sheet sheet(&tree);
    if (!readSections(connector, sheet))
        return std::nullopt;

    auto &total =
        static_cast<BalanceRow &>(tree.append(std::make_unique<BalanceRow>(ReportRow::Kind::Total, 1)));
    total.setName(tr("TOTAL:"));
    sheet.close().setOn(total);
    const Decimal debet = total.innerDebet();
    const Decimal credit = total.innerCredit();
    auto &balance =
        static_cast<BalanceRow &>(tree.append(std::make_unique<BalanceRow>(ReportRow::Kind::Total, 2)));
    balance.setName(tr("BALANCE:"));
    if (debet > credit)
        balance.addDebet(debet - credit);
    else if (credit > debet)
        balance.addCredit(credit - debet);
    tree.link();
    result.balance = debet - credit;
    return result;
}

std::optional<Decimal> BalanceComputation::figure(Connector &connector)
{
    Sheet sheet(nullptr);
    if (!readSections(connector, sheet))
        return std::nullopt;
    const Sums &total = sheet.close();
    return total.debet.value() - total.credit.value();
}

QList<const BalanceRow *> BalanceSheet::rows() const
{
    QList<const BalanceRow *> lines;
    for (const ReportRow *row : table->rows().rows())
        lines.append(static_cast<const BalanceRow *>(row));
    return lines;
}

Decimal BalanceComputation::convertedBalance(const Decimal &balance, bool hasCurrency, const Decimal &rate)
{
    return hasCurrency && rate > Decimal::zero() ? balance / rate : balance;
}

QString BalanceComputation::cashLineName(const QString &account, qint64 currencyId, double balance,
                                         std::optional<qint64> defaultCurrency)
{
    if (!defaultCurrency || currencyId == *defaultCurrency)
        return account;
    return account + QStringLiteral(" (") + CurrencyStruct::typeFromInt(currencyId).sign() +
           QLatin1Char(' ') + Formatting::plainNumberText(balance) + QLatin1Char(')');
}
