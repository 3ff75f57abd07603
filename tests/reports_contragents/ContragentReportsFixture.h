#pragma once

#include <Connector.h>
#include <DocType.h>
#include <TestPrinting.h>
#include <WithLocale.h>

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>

#include <gtest/gtest.h>

class PrintView;
class PrintRecording;
class ReportPage;
class ReportRow;

// A seeded project for the counterparty reports: groups, counterparties and documents stored
// as posting leaves them (confirmed, with the counterparty's balance before each posting),
// texts and numbers in the United States locale.
class ContragentReportsFixture : public ::testing::Test
{
protected:
    const WithLocale unitedStates{QLocale(QLocale::English, QLocale::UnitedStates)};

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

    // The user's double click on the row that shows `row` (its parents expanded first).
    static void doubleClick(ReportPage *page, const ReportRow *row);
    // The texts of the names the page shows, in order.
    static QStringList shownNames(const ReportPage *page);
    // What the layout records, measured with fixed widths.
    static PrintRecording recorded(PrintView &layout);

    Connector connector;
};
