#pragma once

#include <EditorTestSupport.h>
#include <ModelViewController.h>
#include <PeriodClock.h>
#include <PostingInputs.h>
#include <RecordStore.h>
#include <ScriptedShell.h>
#include <WithLocale.h>

#include <CurrencyStruct.h>
#include <DocType.h>

#include <QAbstractItemModel>
#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class MoneyDocument;

// Posting's form values for money documents: the amount a transfer brings in, the fixed clock.
class ReportInputs : public PostingInputs
{
public:
    explicit ReportInputs(const QDateTime &now)
        : fixedClock(now, ClockZone::of(now), QLocale(QLocale::English, QLocale::UnitedStates))
    {}

    Decimal docSumTo() const override { return Decimal::fromDouble(received); }
    void showAlert(const QString &text) override { alerts.append(text); }
    const PeriodClock &clock() const override { return fixedClock; }

    double received = 0;
    QStringList alerts;
    FixedPeriodClock fixedClock;
};

// A seeded project (March 2026 the current month, February closed) whose money documents are
// confirmed through posting, so the balances they store are the ones a user's entries store.
class ReportsFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    static QDateTime at(int year, int month, int day, int hour = 12);
    static qint64 seconds(const QDateTime &date) { return date.toSecsSinceEpoch(); }

    qint64 addEmployee(const QString &name, double balance = 0, bool hidden = false);
    qint64 addAccount(const QString &name, qint64 currencyID, double balance);
    qint64 addContragent(const QString &name);
    qint64 addSpendingType(const QString &name, qint64 parentID = 0);
    qint64 addSpending(const QString &name, qint64 typeID);

    // A money document of the kind, confirmed through posting; `fill` sets its parties. Its id.
    qint64 post(DocType kind, double sum, const QDateTime &date,
                const std::function<void(MoneyDocument &)> &fill);
    // A payment of the kind from the account, confirmed; `fill` sets whom it pays. Its id.
    qint64 payFrom(DocType kind, qint64 accountID, double sum, const QDateTime &date,
                   const std::function<void(MoneyDocument &)> &fill);
    qint64 pay(qint64 accountID, qint64 spendingID, double sum, const QDateTime &date, bool variable = false);
    qint64 payEmployee(qint64 accountID, qint64 employeeID, double sum, const QDateTime &date,
                       bool dividend = false);
    // A stored document that was never confirmed.
    qint64 draft(DocType kind, double sum, const QDateTime &date,
                 const std::function<void(MoneyDocument &)> &fill);

    double accountBalance(qint64 id);
    double employeeBalance(qint64 id);

    // The report opened in a tab as the shell opens it, on the fixture's clock.
    template <class Controller> Controller *open(std::unique_ptr<Controller> controller)
    {
        controller->setClock(&inputs.fixedClock);
        Controller *opened = controller.get();
        tabs.open(std::move(controller));
        return opened;
    }
    // The model's rows depth first, the cells of the given columns (all: -1) joined by " | ".
    static QStringList shownLines(const QAbstractItemModel &model, int onlyColumn = -1,
                                  const QModelIndex &parent = {});

    TestConnector connector;
    RecordStore store{connector};
    ReportInputs inputs{at(2026, 3, 31, 18)};
    ScriptedShell shell{connector};
    EditorTabs tabs;
};

// The statements' fixture: the cash account (USD, 1,000) and Bob (a balance of 200) that the
// employee and account statements read, texts and numbers in the United States locale.
class StatementsFixture : public ReportsFixture
{
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        cash = addAccount("Cash", CurrencyStruct::USD, 1000);
        bob = addEmployee("Bob", 200);
    }

    const WithLocale unitedStates{QLocale(QLocale::English, QLocale::UnitedStates)};
    qint64 cash = 0;
    qint64 bob = 0;
};
