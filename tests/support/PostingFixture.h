#pragma once

#include "Connector.h"
#include "NotificationCenter.h"
#include "PeriodClock.h"
#include "PostingInputs.h"
#include "RecordStore.h"

#include <DocType.h>

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class MoneyDocument;
class ProductDocument;
class PropertyDocument;

// Form values and seams of an editor as plain values; records what posting shows and prints.
class TestInputs : public PostingInputs
{
public:
    explicit TestInputs(const QDateTime &now);

    double docSumToValue = 0;
    double balanceDueValue = 0;
    double discountValue = 0;
    bool vatOn = false;
    bool gstOn = false;
    double vatAmountValue = 0;
    qint64 defermentDays = 0;
    double docSumValue = 0;
    qint64 amortizationMonths = 0;
    qint64 deleteBasis = 0;

    QStringList alerts;
    mutable QStringList printed;
    int progressStarts = 0;
    int progressStops = 0;
    int refreshes = 0;
    QObject controller;
    QObject mainWindow;
    FixedPeriodClock fixedClock;

    Decimal docSumTo() const override { return Decimal::fromDouble(docSumToValue); }
    Decimal balanceDue() const override { return Decimal::fromDouble(balanceDueValue); }
    Decimal contragentDiscount() const override { return Decimal::fromDouble(discountValue); }
    bool vatCheck() const override { return vatOn; }
    bool gstCheck() const override { return gstOn; }
    Decimal vatAmount() const override { return Decimal::fromDouble(vatAmountValue); }
    qint64 deferment() const override { return defermentDays; }
    Decimal docSum() const override { return Decimal::fromDouble(docSumValue); }
    qint64 amortizationPeriod() const override { return amortizationMonths; }
    qint64 deleteBasisTag() const override { return deleteBasis; }
    void startProgress() override { ++progressStarts; }
    void stopProgress() override { ++progressStops; }
    void showAlert(const QString &text) override { alerts.append(text); }
    void refresh() override { ++refreshes; }
    QObject *notificationObject() const override { return const_cast<QObject *>(&controller); }
    QObject *mainWindowObject() const override { return const_cast<QObject *>(&mainWindow); }
    void printLine(const QString &line) const override { printed.append(line); }
    const PeriodClock &clock() const override { return fixedClock; }
};

// Names and objects of the notifications posted while it lives.
class NotificationLog
{
public:
    NotificationLog();
    QStringList names;
    QList<QObject *> objects;

private:
    std::vector<Subscription> m_subscriptions;
};

// A fresh project file with every table, the parameters row (March 2026 is the current month,
// February closed) and the 49 serial-number counters; helpers that store catalog records.
class PostingFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    static QDateTime at(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
    static QTimeZone zone();

    qint64 addContragent(const QString &name, double balance = 0);
    qint64 addEmployee(const QString &name, double balance = 0);
    qint64 addAccount(const QString &name, double balance = 0);
    qint64 addStock(const QString &name);
    qint64 addProduct(const QString &name, double baseCost = 0, bool intangible = false);
    qint64 setStockLevel(qint64 stockID, qint64 productID, double amount, double reserved = 0);
    // A fixed asset worth `currentCost`, held unless a sold date is given; the second is
    // depreciated monthly over `months` from `baseCost`.
    qint64 addAsset(const QString &name, double currentCost, qint64 soldDate = 0);
    qint64 addDepreciatedAsset(const QString &name, double baseCost, double currentCost, qint64 months,
                               qint64 soldDate = 0);
    void setLastPeriodSaved(qint64 mark);

    double contragentBalance(qint64 id);
    double employeeBalance(qint64 id);
    double accountBalance(qint64 id);
    double productBaseCost(qint64 id);
    // Amount on a warehouse; -1 when it holds no level for the product.
    double stockLevel(qint64 stockID, qint64 productID);
    qint64 counter(DocType kind);
    qint64 lastPeriodSaved();
    int count(const QString &table);
    void execSql(const QString &sql);
    // Makes every INSERT, UPDATE or DELETE on the table fail until allowed again.
    void failWrites(const QString &table, const QString &operation);
    void allowWrites(const QString &table, const QString &operation);

    std::unique_ptr<MoneyDocument> moneyDocument(DocType kind, double sum, const QDateTime &date);
    std::unique_ptr<ProductDocument> productDocument(DocType kind, const QDateTime &date);
    void addRow(ProductDocument &document, qint64 productID, double amount, double price);
    std::unique_ptr<PropertyDocument> propertyDocument(DocType kind, const QDateTime &date);
    // A confirmed product or fixed-asset document stored as posting leaves one, with `left`
    // still to pay by `due`.
    struct OpenDocument
    {
        DocType kind;
        qint64 contragent = 0;
        double left = 0;
        QDateTime date;
        QDateTime due;
        double sum = 0;
        qint64 number = 0;
        qint64 asset = 0; // a fixed-asset document's asset
    };
    qint64 addOpenDocument(const OpenDocument &open);
    // Confirms through the engine with the fixture's inputs.
    bool confirm(class DocumentModel &document);

    Connector connector;
    RecordStore store{connector};
    TestInputs inputs{at(2026, 3, 15)};
};
