#include "EmployeeAccountReportView.h"
#include "EmployeeAccountReportViewController.h"
#include "ReportsFixture.h"

#include <Account.h>
#include <Constants.h>
#include <CurrencyStruct.h>
#include <Formatting.h>
#include <Manager.h>
#include <MoneyDocument.h>
#include <NotificationCenter.h>
#include <RecordTreeItemModel.h>
#include <ScriptedFilePanel.h>
#include <ScriptedPrintRunner.h>
#include <ScriptedShell.h>
#include <TabViewHeader.h>
#include <TabViewHeaderTab.h>
#include <TaggedPopUpButton.h>
#include <TestFiles.h>
#include <TestPrinting.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

QStringList entries(const TaggedPopUpButton &popUp)
{
    QStringList result;
    for (int i = 0; i < popUp.count(); ++i)
        result << QStringLiteral("%1:%2").arg(popUp.tagAt(i)).arg(popUp.itemText(i));
    return result;
}

class StatementPage : public StatementsFixture
{
protected:
    void SetUp() override
    {
        StatementsFixture::SetUp();
        bob2 = addEmployee("Bob");
        addEmployee("Gone", 0, true);
    }

    EmployeeAccountReportViewController *openStatement(const QString &type)
    {
        auto controller = std::make_unique<EmployeeAccountReportViewController>();
        controller->setReportType(type);
        return open(std::move(controller));
    }

    static void apply(EmployeeAccountReportViewController *statement, const QDateTime &from,
                      const QDateTime &to)
    {
        statement->view()->periodBar()->setPeriod(ReportPeriod(from, to));
        statement->view()->periodBar()->applyButton()->click();
    }

    qint64 bob2 = 0;
};

TEST_F(StatementPage, OpensWithTheVisibleRecordsOncePerRecordAndNothingComputed)
{
    EmployeeAccountReportViewController *employees = openStatement("employee");
    EXPECT_EQ(entries(*employees->view()->select()),
              (QStringList{"0:", QString("%1:Bob").arg(bob), QString("%1:Bob").arg(bob2)}));
    EXPECT_EQ(employees->view()->select()->selectedTag(), 0);
    EXPECT_EQ(employees->view()->selectLabel()->text(), "Employee");
    EXPECT_EQ(employees->view()->tableModel()->rowCount(), 0);
    EXPECT_EQ(employees->view()->name().toStdString(), "Report By Employee '' From: 3/31/26 To: 4/1/26");

    EmployeeAccountReportViewController *accounts = openStatement("account");
    EXPECT_EQ(entries(*accounts->view()->select()), (QStringList{"0:", QString("%1:Cash").arg(cash)}));
    EXPECT_EQ(accounts->view()->selectLabel()->text(), "Account");

    // Applying with the blank entry chosen computes nothing.
    apply(employees, at(2026, 3, 1, 0), at(2026, 3, 31, 0));
    EXPECT_EQ(employees->run().table(), nullptr);
}

TEST_F(StatementPage, ShowsTheStatementAndRebuildsAfterAPosting)
{
    payEmployee(cash, bob, 40, at(2026, 3, 5));
    EmployeeAccountReportViewController *statement = openStatement("employee");
    QAbstractItemModelTester tester(statement->view()->tableModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EditorTestSupport::choose(statement->view()->select(), bob);
    apply(statement, at(2026, 3, 1, 0), at(2026, 3, 31, 0));
    EXPECT_EQ(shownLines(*statement->view()->tableModel()),
              (QStringList{" |  | START PERIOD: | 200.00 | 0.00 | 0.00 | 0.00",
                           "1 | " + Formatting::shortDateTimeText(at(2026, 3, 5)) +
                               " | Money Document 'To Employee' #1 |  | 40.00 |  | ",
                           " |  | END PERIOD: | 200.00 | 40.00 | 0.00 | 160.00"}));
    EXPECT_EQ(tabs.tabView.header()->tabs().at(0)->title().toStdString(),
              "Report By Employee 'Bob' From: 3/1/26 To: 3/31/26");

    // A posting rebuilds once the event loop turns, with the controls as they are now.
    payEmployee(cash, bob, 10, at(2026, 3, 6));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownLines(*statement->view()->tableModel()).last(),
              " |  | END PERIOD: | 200.00 | 50.00 | 0.00 | 150.00");

    // An employee written elsewhere refills the list and keeps the choice.
    NotificationCenter::defaultCenter().post(ManagerChangedNotification);
    EXPECT_EQ(statement->view()->select()->selectedTag(), bob);
}

// Ends fractions of a second apart are a period (its end lies after its start): a payment dated at
// that whole second lies before a start 250 ms into it, and in a period that starts on it.
TEST_F(StatementPage, APeriodWithinOneSecondHoldsWhatIsDatedFromItsStart)
{
    payEmployee(cash, bob, 40, at(2026, 3, 5));
    EmployeeAccountReportViewController *statement = openStatement("employee");
    EditorTestSupport::choose(statement->view()->select(), bob);
    const QDateTime second = at(2026, 3, 5);
    apply(statement, second.addMSecs(250), second.addMSecs(750));
    ASSERT_NE(statement->run().table(), nullptr);
    EXPECT_EQ(shownLines(*statement->view()->tableModel()),
              (QStringList{" |  | START PERIOD: | 160.00 | 0.00 | 0.00 | 0.00",
                           " |  | END PERIOD: | 160.00 | 0.00 | 0.00 | 160.00"}));
    apply(statement, second, second.addMSecs(750));
    EXPECT_EQ(shownLines(*statement->view()->tableModel()),
              (QStringList{" |  | START PERIOD: | 200.00 | 0.00 | 0.00 | 0.00",
                           "1 | " + Formatting::shortDateTimeText(at(2026, 3, 5)) +
                               " | Money Document 'To Employee' #1 |  | 40.00 |  | ",
                           " |  | END PERIOD: | 200.00 | 40.00 | 0.00 | 160.00"}));
}

} // namespace
