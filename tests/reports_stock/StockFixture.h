#pragma once

#include "TestPrinting.h"

#include <Connector.h>
#include <DocType.h>
#include <PeriodClock.h>
#include <PostingInputs.h>
#include <RecordStore.h>

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// A seeded project of warehouses, product groups and products whose stock is made by documents
// confirmed through the posting engine, one by one in date order with the clock just after
// each; December 2025 is the last closed month, so the first document dated in February 2026
// closes January and snapshots its stock at 00:00 of 1 February (Berlin).
class StockFixture : public ::testing::Test
{
public:
    using Rows = std::vector<std::pair<qint64, double>>; // product id, quantity

protected:
    void SetUp() override;

    static QTimeZone zone();
    static QDateTime at(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

    qint64 addStock(const QString &name);
    qint64 addGroup(const QString &name, qint64 parentID = 0);
    qint64 addProduct(const QString &name, qint64 groupID, double baseCost, const QString &unit = "pcs");

    // Confirms a product document of the kind dated `date`, from and to those warehouses (0 for
    // none), with the fixture's counterparty; fails the test when posting refuses it.
    void post(DocType kind, const QDateTime &date, qint64 stockFrom, qint64 stockTo, const Rows &rows);
    // The same, true when posting took it (else its alert is in inputs.alerts).
    bool confirm(DocType kind, const QDateTime &date, qint64 stockFrom, qint64 stockTo, const Rows &rows);
    // Stores the same as a draft: never confirmed.
    void storeDraft(DocType kind, const QDateTime &date, qint64 stockFrom, qint64 stockTo, const Rows &rows);
    int snapshotCount();
    // "amount / value" of the product on the first warehouse the stock report lists at the
    // instant; "none" when the report has no row for it.
    QString reported(qint64 productID, const QDateTime &instant);
    // The same of what the warehouse holds now, valued at `cost`.
    QString shelf(qint64 stockID, qint64 productID, double cost);

    // Hammer and Saw in "Hand tools" under "Tools", Nails in "Fasteners", Glue (no base cost)
    // without a group; the warehouses Annex, Main, and Yard that never holds anything.
    void addCatalog();
    // January: bought, moved, sold. 1 February 00:00:00 exactly: a purchase, posted after the
    // closing of January that it starts. February: a sale, an addition without cost, a sale of
    // intangibles, a return, a write-off and a draft.
    void postMonths();

    qint64 annex = 0, main = 0, yard = 0;
    qint64 tools = 0, handTools = 0, fasteners = 0;
    qint64 hammer = 0, nails = 0, saw = 0, glue = 0;

    class Inputs : public PostingInputs
    {
    public:
        const PeriodClock &clock() const override { return fixed; }
        void showAlert(const QString &text) override { alerts.append(text); }
        void printLine(const QString &) const override {}
        FixedPeriodClock fixed{QDateTime(QDate(2026, 1, 1), QTime(12, 0), StockFixture::zone()),
                               StockFixture::zone()};
        QStringList alerts;
    };

    Connector connector;
    RecordStore store{connector};
    Inputs inputs;
    qint64 contragent = 0;
};
