#include "ProjectConsistency.h"

#include <Connector.h>
#include <DocType.h>

#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double tolerance = 0.005;

bool differs(double a, double b)
{
    return std::fabs(a - b) > tolerance;
}

// Runs a query and hands each row to the visitor.
void eachRow(sqlite3 *db, const QString &sql, const std::function<void(sqlite3_stmt *)> &visit)
{
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &raw, nullptr) != SQLITE_OK)
        return;
    while (sqlite3_step(raw) == SQLITE_ROW)
        visit(raw);
    sqlite3_finalize(raw);
}

QString kinds(std::initializer_list<DocType::Kind> list)
{
    QStringList numbers;
    for (DocType::Kind kind : list)
        numbers.append(QString::number(DocType(kind).rawValue()));
    return numbers.join(QLatin1Char(','));
}

// Stored balance of each row of a table against the sums of the documents that move it.
void compareBalances(sqlite3 *db, const QString &table, const QString &label, const QString &movedSql,
                     QStringList &found)
{
    QMap<qint64, double> moved;
    eachRow(db, movedSql,
            [&](sqlite3_stmt *row) { moved[sqlite3_column_int64(row, 0)] += sqlite3_column_double(row, 1); });
    eachRow(db, QStringLiteral("SELECT id, balance FROM ") + table, [&](sqlite3_stmt *row) {
        const qint64 id = sqlite3_column_int64(row, 0);
        const double stored = sqlite3_column_double(row, 1);
        if (differs(stored, moved.value(id)))
            found.append(QStringLiteral("%1 %2: balance %3, documents give %4")
                             .arg(label)
                             .arg(id)
                             .arg(stored, 0, 'f', 2)
                             .arg(moved.value(id), 0, 'f', 2));
    });
}

void checkAccounts(sqlite3 *db, QStringList &found)
{
    const QString transfer = QString::number(DocType(DocType::InnerTransaction).rawValue());
    compareBalances(db, QStringLiteral("account"), QStringLiteral("account"),
                    QStringLiteral("SELECT account_to_id, CASE WHEN doc_type_id=%1 THEN converted_sum ELSE "
                                   "doc_sum END FROM money_doc WHERE is_confirmed=1 AND account_to_id>0 "
                                   "UNION ALL SELECT account_from_id, -doc_sum FROM money_doc WHERE "
                                   "is_confirmed=1 AND account_from_id>0")
                        .arg(transfer),
                    found);
}

void checkPeople(sqlite3 *db, QStringList &found)
{
    const QString purchases = kinds({DocType::BuyProduct, DocType::Return, DocType::BuyProperty});
    const QString sales = kinds({DocType::SellProduct, DocType::SellIntangibles, DocType::SellProperty});
    const QString receipt = kinds({DocType::MoneyFromContragent});
    const QString payment = kinds({DocType::MoneyToContragent});
    compareBalances(
        db, QStringLiteral("contragent"), QStringLiteral("counterparty"),
        QStringLiteral(
            "SELECT contragent_id, CASE WHEN doc_type_id IN (%1) THEN doc_sum ELSE -doc_sum END "
            "FROM money_doc WHERE is_confirmed=1 AND doc_type_id IN (%1,%2) "
            "UNION ALL SELECT contragent_id, CASE WHEN doc_type_id IN (%3) THEN doc_sum ELSE -doc_sum "
            "END FROM product_doc WHERE is_confirmed=1 AND doc_type_id IN (%3,%4) "
            "UNION ALL SELECT contragent_id, CASE WHEN doc_type_id IN (%3) THEN doc_sum ELSE -doc_sum "
            "END FROM property_doc WHERE is_confirmed=1 AND doc_type_id IN (%3,%4)")
            .arg(receipt, payment, purchases, sales),
        found);
    compareBalances(
        db, QStringLiteral("manager"), QStringLiteral("employee"),
        QStringLiteral("SELECT employee_id, CASE WHEN doc_type_id=%1 THEN doc_sum ELSE -doc_sum END "
                       "FROM money_doc WHERE is_confirmed=1 AND is_divident=0 AND doc_type_id IN (%1,%2)")
            .arg(kinds({DocType::MoneyFromEmployee}), kinds({DocType::MoneyToEmployee})),
        found);
}

void checkDebts(sqlite3 *db, QStringList &found)
{
    const QString purchases = kinds({DocType::BuyProduct, DocType::Return, DocType::BuyProperty});
    const QString sales = kinds({DocType::SellProduct, DocType::SellIntangibles, DocType::SellProperty});
    QMap<qint64, QPair<double, double>> open; // counterparty -> (sales, purchases) left to pay
    const QString openSql = QStringLiteral("SELECT contragent_id, doc_type_id IN (%1), left_to_pay FROM %2 "
                                           "WHERE is_confirmed=1 AND doc_type_id IN (%1,%3)");
    for (const char *table : {"product_doc", "property_doc"}) {
        eachRow(db, openSql.arg(sales, QLatin1String(table), purchases), [&](sqlite3_stmt *row) {
            QPair<double, double> &sums = open[sqlite3_column_int64(row, 0)];
            (sqlite3_column_int64(row, 1) ? sums.first : sums.second) += sqlite3_column_double(row, 2);
        });
    }
    eachRow(db, QStringLiteral("SELECT id, balance FROM contragent"), [&](sqlite3_stmt *row) {
        const qint64 id = sqlite3_column_int64(row, 0);
        const double balance = sqlite3_column_double(row, 1);
        const QPair<double, double> sums = open.value(id);
        if (differs(sums.first, std::max(0.0, -balance)) || differs(sums.second, std::max(0.0, balance)))
            found.append(QStringLiteral("counterparty %1: balance %2, open sales %3, open purchases %4")
                             .arg(id)
                             .arg(balance, 0, 'f', 2)
                             .arg(sums.first, 0, 'f', 2)
                             .arg(sums.second, 0, 'f', 2));
    });
}

void checkCounters(sqlite3 *db, QStringList &found)
{
    QMap<qint64, QPair<qint64, qint64>> numbered; // kind -> (count, highest number)
    for (const char *table : {"product_doc", "money_doc", "property_doc"}) {
        eachRow(db,
                QStringLiteral("SELECT doc_type_id, COUNT(*), MAX(doc_number) FROM %1 WHERE is_confirmed=1 "
                               "GROUP BY doc_type_id")
                    .arg(QLatin1String(table)),
                [&](sqlite3_stmt *row) {
                    QPair<qint64, qint64> &kind = numbered[sqlite3_column_int64(row, 0)];
                    kind.first += sqlite3_column_int64(row, 1);
                    kind.second = std::max<qint64>(kind.second, sqlite3_column_int64(row, 2));
                });
    }
    eachRow(db, QStringLiteral("SELECT doc_type_id, doc_number FROM document_number"),
            [&](sqlite3_stmt *row) {
                const qint64 kind = sqlite3_column_int64(row, 0);
                const qint64 counter = sqlite3_column_int64(row, 1);
                const QPair<qint64, qint64> documents = numbered.value(kind);
                if (counter != documents.first || documents.second != documents.first)
                    found.append(
                        QStringLiteral("counter of kind %1 is %2; %3 confirmed documents, highest number %4")
                            .arg(kind)
                            .arg(counter)
                            .arg(documents.first)
                            .arg(documents.second));
            });
}

using Levels = QMap<QPair<qint64, qint64>, double>;

void compareLevels(const Levels &expected, const Levels &stored, const QString &where, QStringList &found)
{
    Levels all = expected;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        all.insert(it.key(), all.value(it.key()));
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const double want = expected.value(it.key());
        const double have = stored.value(it.key());
        if (differs(want, have))
            found.append(QStringLiteral("%1: warehouse %2, product %3 holds %4, documents give %5")
                             .arg(where)
                             .arg(it.key().first)
                             .arg(it.key().second)
                             .arg(have)
                             .arg(want));
    }
}

// One pass over the stock movements in date order, compared with each snapshot on its date
// and with the stock levels at the end.
void checkStock(sqlite3 *db, QStringList &found)
{
    struct Movement
    {
        qint64 date, stock, product;
        double amount;
    };
    std::vector<Movement> movements;
    const QString sql = QStringLiteral(
        "SELECT d.date, d.stock_to_id, r.product_id, r.amount FROM product_doc_row r JOIN product_doc d ON "
        "d.id=r.doc_id WHERE d.is_confirmed=1 AND d.stock_to_id>0 AND d.doc_type_id IN (%1) UNION ALL "
        "SELECT d.date, d.stock_from_id, r.product_id, -r.amount FROM product_doc_row r JOIN product_doc d "
        "ON "
        "d.id=r.doc_id WHERE d.is_confirmed=1 AND d.stock_from_id>0 AND d.doc_type_id IN (%2) ORDER BY 1");
    eachRow(db,
            sql.arg(kinds({DocType::BuyProduct, DocType::Return, DocType::MoveProduct, DocType::AddProduct}),
                    kinds({DocType::SellProduct, DocType::MoveProduct, DocType::DeleteProduct})),
            [&](sqlite3_stmt *row) {
                movements.push_back({sqlite3_column_int64(row, 0), sqlite3_column_int64(row, 1),
                                     sqlite3_column_int64(row, 2), sqlite3_column_double(row, 3)});
            });
    QMap<qint64, Levels> snapshots;
    eachRow(db, QStringLiteral("SELECT date, stock_id, product_id, amount FROM stock_history"),
            [&](sqlite3_stmt *row) {
                snapshots[sqlite3_column_int64(row, 0)]
                         [{sqlite3_column_int64(row, 1), sqlite3_column_int64(row, 2)}] +=
                    sqlite3_column_double(row, 3);
            });
    Levels levels;
    auto next = movements.cbegin();
    for (auto snapshot = snapshots.cbegin(); snapshot != snapshots.cend(); ++snapshot) {
        for (; next != movements.cend() && next->date < snapshot.key(); ++next)
            levels[{next->stock, next->product}] += next->amount;
        compareLevels(levels, snapshot.value(), QStringLiteral("snapshot of %1").arg(snapshot.key()), found);
    }
    for (; next != movements.cend(); ++next)
        levels[{next->stock, next->product}] += next->amount;
    Levels stored;
    eachRow(db, QStringLiteral("SELECT stock_id, product_id, amount FROM stock_row"), [&](sqlite3_stmt *row) {
        stored[{sqlite3_column_int64(row, 0), sqlite3_column_int64(row, 1)}] += sqlite3_column_double(row, 2);
    });
    compareLevels(levels, stored, QStringLiteral("stock"), found);
}

} // namespace

namespace ProjectConsistency {

QStringList disagreements(Connector &connector)
{
    QStringList found;
    sqlite3 *db = connector.getDB();
    if (!db)
        return {QStringLiteral("no project is open")};
    checkAccounts(db, found);
    checkPeople(db, found);
    checkDebts(db, found);
    checkCounters(db, found);
    checkStock(db, found);
    return found;
}

} // namespace ProjectConsistency
