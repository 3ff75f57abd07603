#pragma once

#include <Connector.h>
#include <DocType.h>

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

// A seeded project for the counterparty reports: groups, counterparties and documents stored
// as posting leaves them (confirmed, with the counterparty's balance before each posting),
// texts and numbers in the United States locale.
class ContragentReportsFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static QDateTime at(int year, int month, int day, int hour = 12);
    static qint64 seconds(int year, int month, int day, int hour = 12);

    qint64 addGroup(const QString &name, qint64 parentId = 0);
    qint64 addContragent(const QString &name, double balance = 0, qint64 groupId = 0,
                         qint64 parentContragentId = 0);
    // A document of the kind in its own table (money, product or fixed-asset), numbered `number`.
    qint64 addDocument(DocType kind, qint64 contragentId, const QDateTime &date, double sum,
                       double balanceBefore, bool confirmed = true, qint64 number = 1);

    Connector connector;
    QLocale savedLocale;
};
