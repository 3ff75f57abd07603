#pragma once

#include <Connector.h>
#include <DocType.h>
#include <PeriodClock.h>
#include <ScriptedShell.h>
#include <TestPrinting.h>
#include <WithLocale.h>

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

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

// The fixture for the report pages, opened as the shell opens them, on a clock that stands on
// 15 May 2026.
class ContragentReportPagesFixture : public ContragentReportsFixture
{
protected:
    template <class Controller> std::unique_ptr<Controller> openReport()
    {
        auto report = std::make_unique<Controller>();
        report->setClock(&clock);
        report->loadNib();
        report->instantiateMainView();
        report->prepareData();
        return report;
    }
    // The period in the report's pickers, not applied.
    template <class Controller>
    static void setPeriod(Controller &report, const QDateTime &from, const QDateTime &to)
    {
        report.view()->periodBar()->dateFrom()->setDateTime(from);
        report.view()->periodBar()->dateTo()->setDateTime(to);
    }

    FixedPeriodClock clock{at(2026, 5, 15, 10), ClockZone(),
                           QLocale(QLocale::English, QLocale::UnitedStates)};
    ScriptedShell shell{connector};
};
