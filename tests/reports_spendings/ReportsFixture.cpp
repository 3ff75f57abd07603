#include "ReportsFixture.h"

#include <Account.h>
#include <Contragent.h>
#include <Expend.h>
#include <ExpendType.h>
#include <Manager.h>
#include <MoneyDocument.h>
#include <NewDocuments.h>
#include <PostingEngine.h>
#include <StoredRecords.h>

#include <QAbstractItemModel>

void ReportsFixture::SetUp()
{
    ASSERT_TRUE(EditorTestSupport::openProject(connector));
}

QDateTime ReportsFixture::at(int year, int month, int day, int hour)
{
    return EditorTestSupport::at(year, month, day, hour);
}

qint64 ReportsFixture::addEmployee(const QString &name, double balance, bool hidden)
{
    return storedEmployee(connector, name, {.balance = balance, .hidden = hidden});
}

qint64 ReportsFixture::addAccount(const QString &name, qint64 currencyID, double balance)
{
    return storedAccount(connector, name, {.currency = currencyID, .balance = balance});
}

qint64 ReportsFixture::addContragent(const QString &name)
{
    return storedContragent(connector, name);
}

qint64 ReportsFixture::addSpendingType(const QString &name, qint64 parentID)
{
    return storedUnder<ExpendType>(connector, name, parentID);
}

qint64 ReportsFixture::addSpending(const QString &name, qint64 typeID)
{
    return storedUnder<Expend>(connector, name, typeID);
}

namespace {
std::unique_ptr<MoneyDocument> document(DocType kind, double sum, const QDateTime &date,
                                        const std::function<void(MoneyDocument &)> &fill)
{
    auto made = newDocument<MoneyDocument>(kind, date);
    made->setDocSum(sum);
    fill(*made);
    return made;
}
} // namespace

qint64 ReportsFixture::post(DocType kind, double sum, const QDateTime &date,
                            const std::function<void(MoneyDocument &)> &fill)
{
    std::unique_ptr<MoneyDocument> made = document(kind, sum, date, fill);
    PostingEngine engine(store, inputs);
    EXPECT_TRUE(engine.confirmDoc(*made)) << inputs.alerts.join(QLatin1Char(' ')).toStdString();
    return made->id();
}

qint64 ReportsFixture::payFrom(DocType kind, qint64 accountID, double sum, const QDateTime &date,
                               const std::function<void(MoneyDocument &)> &fill)
{
    return post(kind, sum, date, [&](MoneyDocument &payment) {
        payment.settAccountFrom(connector.get<Account>(accountID).release());
        fill(payment);
    });
}

qint64 ReportsFixture::pay(qint64 accountID, qint64 spendingID, double sum, const QDateTime &date,
                           bool variable)
{
    return payFrom(DocType::MoneyToExpend, accountID, sum, date, [&](MoneyDocument &payment) {
        payment.settExpend(connector.get<Expend>(spendingID).release());
        payment.setVariable(variable);
    });
}

qint64 ReportsFixture::payEmployee(qint64 accountID, qint64 employeeID, double sum, const QDateTime &date,
                                   bool dividend)
{
    return payFrom(DocType::MoneyToEmployee, accountID, sum, date, [&](MoneyDocument &payment) {
        payment.settEmployee(connector.get<Manager>(employeeID).release());
        payment.setDivident(dividend);
    });
}

qint64 ReportsFixture::draft(DocType kind, double sum, const QDateTime &date,
                             const std::function<void(MoneyDocument &)> &fill)
{
    std::unique_ptr<MoneyDocument> made = document(kind, sum, date, fill);
    return stored(connector, *made);
}

double ReportsFixture::accountBalance(qint64 id)
{
    return connector.get<Account>(id)->balance();
}

double ReportsFixture::employeeBalance(qint64 id)
{
    return connector.get<Manager>(id)->balance();
}

QStringList ReportsFixture::shownLines(const QAbstractItemModel &model, int onlyColumn,
                                       const QModelIndex &parent)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(parent); ++column) {
            if (onlyColumn < 0 || column == onlyColumn)
                cells << model.index(row, column, parent).data().toString();
        }
        lines << cells.join(QStringLiteral(" | "));
        lines << shownLines(model, onlyColumn, model.index(row, 0, parent));
    }
    return lines;
}
