#pragma once

#include <Connector.h>
#include <DocType.h>
#include <SalesReportRequest.h>
#include <WithLocale.h>

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>

// A seeded project with a small shop's catalog and sales in May 2026, texts and numbers in
// the United States locale:
//   product groups Tools > Hand tools, Food; products Hammer (Hand tools, "pcs", packs of 4),
//   Saw (Hand tools, no unit, no pack size), Apple (Food, "kg", packs of 10), Loose (no group);
//   counterparty groups Retail, Wholesale; counterparties Acme (Retail, Ann), Acme Branch
//   (Wholesale, sub-counterparty of Acme, Ann), Beta (Wholesale, no employee);
//   employees Ann and Bob (no counterparties).
// Counted sales in May: Acme Hammer 10 (32 / 33) and Apple 3 (8 / 6); Acme Branch, as
// intangibles, Hammer 2 (10 / 15); Beta Saw 1 (0 / 5) and Loose 1 (4 / 5). Not counted: a draft,
// a purchase and Beta's sales of 1,000 Saw in the last second before May and at 00:00 on 1 June.
class SalesFixture : public ::testing::Test
{
protected:
    const WithLocale unitedStates{QLocale(QLocale::English, QLocale::UnitedStates)};

    void SetUp() override;
    void TearDown() override;

    static QDateTime at(int year, int month, int day, int hour = 12);
    // May 2026, from 00:00 of the first to 00:00 of 1 June.
    SalesReportRequest may(int layout) const;

    struct Line
    {
        qint64 product;
        double amount;
        double base;
        double price;
    };
    qint64 sale(DocType kind, qint64 contragent, const QDateTime &date, std::initializer_list<Line> lines,
                bool confirmed = true);

    Connector connector;
    qint64 tools = 0, handTools = 0, food = 0;
    qint64 hammer = 0, saw = 0, apple = 0, loose = 0;
    qint64 retail = 0, wholesale = 0;
    qint64 acme = 0, acmeBranch = 0, beta = 0;
    qint64 ann = 0, bob = 0;
};
