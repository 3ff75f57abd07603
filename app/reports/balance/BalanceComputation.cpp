#include "BalanceComputation.h"

#include <Connector.h>
#include <CurrencyStruct.h>
#include <Formatting.h>
#include <NameOrder.h>
#include <ReadSnapshot.h>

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

// The rows of one computation in display order, with the total line they all add into.
struct Sheet
{
    ReportRowTree &tree;
    BalanceRow &total;
    qint64 sections = 0;

    // A new section's heading, appended.
    BalanceRow &heading(const QString &name)
    {
        auto &row = static_cast<BalanceRow &>(
            tree.append(std::make_unique<BalanceRow>(ReportRow::Kind::Group, ++sections)));
        row.setName(name);
        return row;
    }
    // A line of the last section, appended.
    BalanceRow &line(const QString &name)
    {
        auto &row = static_cast<BalanceRow &>(tree.append(std::make_unique<BalanceRow>()));
        row.setName(name);
        row.setParentGroup(sections, QStringLiteral("BalanceSection"));
        return row;
    }
};

template <class T> void sortByName(QList<T> &items)
{
    NameOrder::stableSortByName(items, [](const T &item) { return item.name; });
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
    BalanceRow &section = sheet.heading(tr("Cash"));
    for (const Account &account : std::as_const(accounts)) {
        BalanceRow &line = sheet.line(
            BalanceComputation::cashLineName(account.name, account.currencyId, account.balance, currency));
        const Decimal amount = Decimal::fromDouble(
            BalanceComputation::convertedBalance(account.balance, account.hasCurrency, account.rate));
        for (BalanceRow *row : {&line, &section, &sheet.total})
            row->addDebet(amount);
    }
}

void addStock(Connector &connector, Sheet &sheet)
{
    struct Warehouse
    {
        QString name;
        bool hasRows = false;
        Decimal amount;
    };
    QList<Warehouse> warehouses;
    QHash<qint64, qsizetype> indexOf;
    connector.selectRows(QStringLiteral("SELECT id, name FROM stock WHERE is_hidden=? ORDER BY id"), {0},
                         [&](const SqlRow &row) {
                             indexOf.insert(row.integer(0), warehouses.size());
                             warehouses.append({row.text(1), false, Decimal()});
                         });
    if (warehouses.isEmpty())
        return;
    // Stock rows in the order they were stored: a warehouse's amount is their running sum,
    // rounded after every row; a row whose product is gone adds 0.
    connector.selectRows(
        QStringLiteral("SELECT stock_row.stock_id, (stock_row.amount+stock_row.amount_reserved)*"
                       "product.base_cost FROM stock_row LEFT JOIN product ON "
                       "product.id=stock_row.product_id ORDER BY stock_row.id"),
        {}, [&](const SqlRow &row) {
            const auto found = indexOf.constFind(row.integer(0));
            if (found == indexOf.constEnd())
                return;
            Warehouse &warehouse = warehouses[*found];
            warehouse.hasRows = true;
            warehouse.amount =
                (warehouse.amount + Decimal::fromDouble(row.real(1))).rounded(DecimalHandler::money());
        });
    sortByName(warehouses);
    BalanceRow &section = sheet.heading(tr("Products On Warehouses"));
    for (const Warehouse &warehouse : std::as_const(warehouses)) {
        if (!warehouse.hasRows)
            continue;
        for (BalanceRow *row : {&sheet.line(warehouse.name), &section, &sheet.total})
            row->addDebet(warehouse.amount);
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
    const QList<Named> assets = namedAmounts(
        connector,
        QStringLiteral(
            "SELECT name, current_cost FROM property WHERE sold_date=? AND current_cost>? ORDER BY id"),
        {0, 0});
    if (assets.isEmpty())
        return;
    BalanceRow &section = sheet.heading(tr("Fixed Assets"));
    for (const Named &asset : assets) {
        const Decimal amount = Decimal::fromDouble(asset.amount);
        for (BalanceRow *row : {&sheet.line(asset.name), &section, &sheet.total})
            row->addDebet(amount);
    }
}

// Counterparties and employees: what they are owed on the credit side, what they owe on the
// debet side.
void addParties(Connector &connector, Sheet &sheet, const QString &table, const QString &title)
{
    const QList<Named> parties = namedAmounts(
        connector,
        QStringLiteral(
            "SELECT name, balance FROM %1 WHERE is_hidden=? AND (balance>? OR balance<?) ORDER BY id")
            .arg(table),
        {0, 0, 0});
    if (parties.isEmpty())
        return;
    BalanceRow &section = sheet.heading(title);
    for (const Named &party : parties) {
        BalanceRow &line = sheet.line(party.name);
        const Decimal amount = Decimal::fromDouble(party.amount >= 0 ? party.amount : party.amount * -1);
        for (BalanceRow *row : {&line, &section, &sheet.total}) {
            if (party.amount >= 0)
                row->addCredit(amount);
            else
                row->addDebet(amount);
        }
    }
}

} // namespace

BalanceSheet BalanceComputation::compute(Connector &connector)
{
    // One state for every section: a posting committed between two of them would move money
    // out of one section without it arriving in another.
    const ReadSnapshot snapshot(connector);
    BalanceSheet result;
    result.table = std::make_unique<ReportTable>();
    ReportRowTree &tree = result.table->rows();
    tree.setHidesZeroRows(false);
    // The total line is made first and appended after the sections.
    auto total = std::make_unique<BalanceRow>(ReportRow::Kind::Total, 1);
    total->setName(tr("TOTAL:"));
    Sheet sheet{tree, *total};
    addCash(connector, sheet);
    addStock(connector, sheet);
    addFixedAssets(connector, sheet);
    addParties(connector, sheet, QStringLiteral("contragent"), tr("Customers / Suppliers"));
    addParties(connector, sheet, QStringLiteral("manager"), tr("Employees"));

    const Decimal debet = total->innerDebet();
    const Decimal credit = total->innerCredit();
    tree.append(std::move(total));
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

QList<const BalanceRow *> BalanceSheet::rows() const
{
    QList<const BalanceRow *> lines;
    for (const ReportRow *row : table->rows().rows())
        lines.append(static_cast<const BalanceRow *>(row));
    return lines;
}

double BalanceComputation::convertedBalance(double balance, bool hasCurrency, double rate)
{
    return hasCurrency && std::isfinite(rate) && rate > 0 ? balance / rate : balance;
}

QString BalanceComputation::cashLineName(const QString &account, qint64 currencyId, double balance,
                                         std::optional<qint64> defaultCurrency)
{
    if (!defaultCurrency || currencyId == *defaultCurrency)
        return account;
    return account + QStringLiteral(" (") + CurrencyStruct::typeFromInt(currencyId).sign() +
           QLatin1Char(' ') + Formatting::plainNumberText(balance) + QLatin1Char(')');
}
