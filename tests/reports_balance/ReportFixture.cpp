#include "ReportFixture.h"

#include "BalanceComputation.h"
#include "PaymentCalendarReport.h"

#include "Account.h"
#include "Currency.h"
#include "Params.h"
#include "StoredRecords.h"
#include "TestProject.h"

#include <sqlite3.h>

void ReportFixture::SetUp()
{
    PostingFixture::SetUp();
    ASSERT_TRUE(TestProject::createTables(connector, {&Currency::staticMetaObject}));
    for (qint64 code = 1; code <= 13; ++code)
        execSql(QStringLiteral("INSERT INTO currency (id, code, rate) VALUES (%1, %1, 1)").arg(code));
    setRate(dollar, 2);
    auto params = connector.get<Params>(1);
    params->setDefaultCurrency(euro);
    ASSERT_EQ(connector.update(*params), 1);
}

qint64 ReportFixture::addAccountIn(const QString &name, double balance, qint64 currency)
{
    return storedAccount(connector, name, {.currency = currency, .balance = balance});
}

void ReportFixture::setRate(qint64 currency, double rate)
{
    execSql(QStringLiteral("UPDATE currency SET rate=%1 WHERE id=%2").arg(rate).arg(currency));
}

void ReportFixture::hide(const QString &table, qint64 id)
{
    execSql(QStringLiteral("UPDATE %1 SET is_hidden=1 WHERE id=%2").arg(table).arg(id));
}

qint64 ReportFixture::openDocument(DocType kind, qint64 contragent, double sum, double left, int day,
                                   int dueDay, qint64 asset)
{
    return addOpenDocument({kind, contragent, left, at(2026, 3, day), at(2026, 3, dueDay), sum, day, asset});
}

QStringList ReportFixture::lines(const QList<const BalanceRow *> &rows)
{
    QStringList result;
    for (const BalanceRow *row : rows) {
        result.append(QStringLiteral("%1%2%3|%4|%5")
                          .arg(row->groupRow() ? "#" : "", row->total() ? "=" : "", row->plainName(),
                               row->innerDebet().toString(), row->innerCredit().toString()));
    }
    return result;
}

QStringList ReportFixture::balanceLines()
{
    return lines(BalanceComputation::compute(connector).value().rows());
}

std::unique_ptr<WriteBetweenReads> ReportFixture::holdFileAtFirstRead()
{
    if (!m_otherProcess.getDB()) {
        EXPECT_TRUE(
            m_otherProcess.checkDB(QString::fromUtf8(sqlite3_db_filename(connector.getDB(), "main"))));
    }
    connector.setBusyTimeout(0);
    auto held = std::make_unique<WriteBetweenReads>(
        connector, 1, [this] { EXPECT_TRUE(m_otherProcess.execService(QStringLiteral("BEGIN EXCLUSIVE"))); });
    held->alsoBefore(2, [this] { EXPECT_TRUE(m_otherProcess.execService(QStringLiteral("ROLLBACK"))); });
    return held;
}

QStringList ReportFixture::calendarLines()
{
    const std::unique_ptr<ReportTable> table = PaymentCalendarReport::build(connector);
    return lines(PaymentCalendarReport::rowsOf(*table));
}

QStringList ReportFixture::lines(const QList<const PaymentCalendarRow *> &rows)
{
    QStringList result;
    for (const PaymentCalendarRow *row : rows) {
        QStringList cells;
        for (const char *identifier : {"name", "date", "payToDate", "sum", "leftToPayIn", "leftToPayOut"}) {
            const QVariant value = row->valueForIdentifier(QString::fromLatin1(identifier));
            cells.append(value.typeId() == QMetaType::QDateTime
                             ? value.toDateTime().toTimeZone(zone()).toString(QStringLiteral("yyyy-MM-dd"))
                             : value.toString());
        }
        result.append(cells.join('|'));
    }
    return result;
}
