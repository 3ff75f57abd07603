#include "ContragentReportsFixture.h"
#include "CutCells.h"

#include <Constants.h>
#include <Contragent.h>
#include <ContragentReportView.h>
#include <ContragentReportViewController.h>
#include <DateField.h>
#include <NotificationCenter.h>
#include <PeriodClock.h>
#include <PrintRecording.h>
#include <PrintStatement.h>
#include <Property.h>
#include <RecordTreeItemModel.h>
#include <ReportPage.h>
#include <ReportTable.h>
#include <ScriptedPrintRunner.h>
#include <ScriptedShell.h>
#include <SeededProject.h>
#include <TestProject.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>

namespace {

// The statement as the shell opens it, over a project whose clock stands on 15 May 2026.
class ContragentStatementPageTest : public ContragentReportPagesFixture
{
protected:
    void SetUp() override
    {
        ContragentReportsFixture::SetUp();
        acme = addContragent(QStringLiteral("Acme & Sons"), 55);
        sale = addDocument(DocType::SellProduct, acme, at(2026, 3, 10), 50, 120, true, 1);
        const qint64 sold = addDocument(DocType::SellProperty, acme, at(2026, 3, 15), 20, 70, true, 2);
        nameAsset(sold, QStringLiteral("Coffee Machine"));
        payment = addDocument(DocType::MoneyFromContragent, acme, at(2026, 3, 20), 30, 50, true, 3);
        addDocument(DocType::MoveProduct, acme, at(2026, 3, 25), 5, 80, true, 4);
        addDocument(DocType::SellProduct, acme, at(2026, 3, 28), 1, 0, false, 9);
        addDocument(DocType::BuyProduct, acme, at(2026, 6, 1), 25, 75, true, 5);
    }

    std::unique_ptr<ContragentReportViewController> open()
    {
        return openReport<ContragentReportViewController>();
    }
    // The fixed-asset document's asset, as posting leaves it.
    void nameAsset(qint64 documentId, const QString &name)
    {
        Property asset;
        asset.setName(name);
        const qint64 assetId = stored(connector, asset);
        ASSERT_TRUE(connector.execService(QStringLiteral("UPDATE property_doc SET property_id=%1 WHERE id=%2")
                                              .arg(assetId)
                                              .arg(documentId)));
    }
    // As the report over counterparties opens one (through the shell).
    std::unique_ptr<ContragentReportViewController> openFor(const QDateTime &from, const QDateTime &to)
    {
        auto statement = open();
        const auto contragent = connector.get<Contragent>(acme);
        statement->setPeriodAndContragent(contragent.get(), from, to);
        statement->showContragentAndUpdate(contragent.get(), nullptr);
        return statement;
    }
    // The page shown at that width; its table.
    static CatalogOutline *shownAt(ReportPage &page, int width)
    {
        page.resize(width, 500);
        page.show();
        QApplication::processEvents();
        return page.outlineView();
    }
    static void apply(ContragentReportViewController &statement)
    {
        statement.view()->periodBar()->applyButton()->click();
    }

    qint64 acme = 0;
    qint64 sale = 0;
    qint64 payment = 0;
};

const QString header = QStringLiteral("# | Date | Document | Start Saldo | - | + | Finish Saldo\n");

} // namespace

// A past period with later documents: the period's confirmed documents by date between the
// opening saldo (the first document's stored balance, not today's) and the closing line; a
// kind on neither list shows no sum but counts on the debit side. A period without documents
// opens with the balance stored on the first later document.
TEST_F(ContragentStatementPageTest, StatementOfAPastPeriodWithLaterDocuments)
{
    const auto statement = openFor(at(2026, 3, 1, 0), at(2026, 4, 1, 0));
    ASSERT_NE(statement->run().table(), nullptr);
    QAbstractItemModelTester tester(statement->view()->tableModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(statement->run().table()->dump(),
              header +
                  QStringLiteral(
                      "#  |  | START PERIOD: | 120.00 | 0.00 | 0.00 | 0.00\n"
                      "1 | 3/10/26 12:00 PM | Product Document 'Sell Products' #1 |  | 50.00 |  | \n"
                      "2 | 3/15/26 12:00 PM | Property Document 'Sell Property' #2 (Coffee Machine) |  | "
                      "20.00 |  | \n"
                      "3 | 3/20/26 12:00 PM | Money Document 'From Counterparty' #3 |  |  | 30.00 | \n"
                      "4 | 3/25/26 12:00 PM | Product Document 'Move Products' #4 |  |  |  | \n"
                      "#  |  | END PERIOD: | 120.00 | 75.00 | 30.00 | 75.00\n"));
    EXPECT_EQ(statement->getNameForTabView(),
              QStringLiteral("Report By Counterparty 'Acme & Sons' From: 3/1/26 To: 4/1/26"));

    setPeriod(*statement, at(2026, 4, 1, 0), at(2026, 5, 1, 0));
    apply(*statement);
    EXPECT_EQ(statement->run().table()->dump(),
              header + QStringLiteral("#  |  | START PERIOD: | 75.00 | 0.00 | 0.00 | 0.00\n"
                                      "#  |  | END PERIOD: | 75.00 | 0.00 | 0.00 | 75.00\n"));
}

// Opened from the outline: today as the period, nothing built; the picked counterparty shows
// its name but builds nothing until Apply; a reversed period builds nothing and keeps the last.
TEST_F(ContragentStatementPageTest, BuildsOnlyForACounterpartyAndAPeriodThatEndsAfterItsStart)
{
    const auto statement = open();
    EXPECT_EQ(statement->view()->name(),
              QStringLiteral("Report By Counterparty '' From: 5/15/26 To: 5/16/26"));
    apply(*statement);
    EXPECT_EQ(statement->run().table(), nullptr);

    auto contragent = connector.get<Contragent>(acme);
    statement->setNewContragent(contragent.get());
    EXPECT_EQ(statement->view()->contragentName()->text(), QStringLiteral("Acme & Sons"));
    EXPECT_EQ(statement->run().table(), nullptr);

    setPeriod(*statement, at(2026, 3, 1, 0), at(2026, 4, 1, 0));
    apply(*statement);
    ASSERT_NE(statement->run().table(), nullptr);
    const QString built = statement->run().table()->dump();

    setPeriod(*statement, at(2026, 4, 1, 0), at(2026, 4, 1, 0));
    apply(*statement);
    EXPECT_EQ(statement->run().table()->dump(), built);
    EXPECT_EQ(statement->run().period().to(), at(2026, 4, 1, 0));
}

// A double click on a document opens it in its editor; on the period lines it opens nothing.
// A confirmed document of a counterparty rebuilds the statement.
TEST_F(ContragentStatementPageTest, DoubleClickOpensADocumentAndPostingsRebuild)
{
    const auto statement = openFor(at(2026, 3, 1, 0), at(2026, 4, 1, 0));
    statement->view()->resize(900, 400);
    statement->view()->show();
    const QList<ReportRow *> rows = statement->view()->shownRows();
    ASSERT_EQ(rows.size(), 6);
    doubleClick(statement->view(), rows.first());
    doubleClick(statement->view(), rows.at(1));
    doubleClick(statement->view(), rows.at(3));
    doubleClick(statement->view(), rows.last());
    EXPECT_EQ(shell.requests(), (QStringList{QStringLiteral("openDocWithID %1 Product").arg(sale),
                                             QStringLiteral("openDocWithID %1 Money").arg(payment)}));

    addDocument(DocType::SellProduct, acme, at(2026, 3, 30), 10, 75, true, 6);
    NotificationCenter::defaultCenter().post(DocWithContragentChangedNotification);
    QCoreApplication::processEvents();
    EXPECT_EQ(statement->view()->shownRows().size(), 7);
}

// The printout shows the last build's counterparty and period, never pickers changed since:
// the period lines right-aligned in the name column, the documents numbered from 1.
TEST_F(ContragentStatementPageTest, PrintoutOfTheLastBuild)
{
    const auto statement = openFor(at(2026, 3, 1, 0), at(2026, 4, 1, 0));
    setPeriod(*statement, at(2025, 1, 1, 0), at(2025, 2, 1, 0));
    const auto layout = statement->printout();
    const PrintRecording recording = recorded(*layout);
    const QStringList texts = recording.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Report by Counterparty")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Counterparty: 'Acme & Sons' Period From: 3/1/26 To:4/1/26")))
        << texts.join(QLatin1Char('|')).toStdString();
    const QStringList table = texts.mid(texts.indexOf(QStringLiteral("#")));
    EXPECT_EQ(table.mid(0, 7),
              (QStringList{"#", "Date", "Document", "Start Saldo", "-", "+", "Finish Saldo"}));
    EXPECT_EQ(table.mid(7, 5), (QStringList{"START PERIOD:", "120.00", "0.00", "0.00", "0.00"}));
    // A long name wraps in its column, its last line printed too; date and time break between them.
    EXPECT_EQ(table.mid(12, 6), (QStringList{"1", "3/10/26 ", "Product Document 'Sell ", "50.00", "12:00 PM ",
                                             "Products' #1 "}));
    EXPECT_EQ(table.mid(table.size() - 5), (QStringList{"END PERIOD:", "120.00", "75.00", "30.00", "75.00"}));

    const QString pdf = TestProject::freshPath(QStringLiteral("statement.pdf"));
    ScriptedPrintRunner runner(pdf);
    statement->view()->print(nullptr);
    EXPECT_EQ(runner.runs(), 1);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// The export writes each document's date with its time and its journal name as the journal
// writes it, the asset of a fixed-asset document named.
TEST_F(ContragentStatementPageTest, ExportWritesDatesWithTheirTimeAndNamesTheAsset)
{
    const auto statement = openFor(at(2026, 3, 1, 0), at(2026, 4, 1, 0));
    const QList<QStringList> cells = statement->view()->exportRows();
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells.at(0).mid(0, 3), (QStringList{"", "", "START PERIOD:"}));
    EXPECT_EQ(cells.at(1).mid(0, 3),
              (QStringList{"1", "3/10/26 12:00 PM", "Product Document 'Sell Products' #1"}));
    EXPECT_EQ(cells.at(2).mid(1, 2),
              (QStringList{"3/15/26 12:00 PM", "Property Document 'Sell Property' #2 (Coffee Machine)"}));
}

// Ends fractions of a second apart: the end lies after the start, so the statement is built,
// over whole seconds (the start excluded, the end included: nothing between them here).
TEST_F(ContragentStatementPageTest, APeriodWithinOneSecondIsJudgedByItsFractions)
{
    const auto statement = open();
    auto contragent = connector.get<Contragent>(acme);
    statement->setNewContragent(contragent.get());
    const QDateTime second = at(2026, 3, 10);
    setPeriod(*statement, second.addMSecs(250), second.addMSecs(750));
    apply(*statement);
    ASSERT_NE(statement->run().table(), nullptr);
    EXPECT_EQ(statement->view()->shownRows().size(), 2);

    setPeriod(*statement, second.addMSecs(750), second.addMSecs(250));
    apply(*statement);
    EXPECT_EQ(statement->run().period().from(), second.addMSecs(250));
}

// In the default windows of both screens the document names take the room the short figures
// leave: no name is cut while a figure column has room to spare.
TEST_F(ContragentStatementPageTest, DocumentNamesTakeTheRoomShortFiguresLeave)
{
    const auto statement = openFor(at(2026, 3, 1, 0), at(2026, 4, 1, 0));
    for (const int width : {844, 1110}) {
        const CatalogOutline &table = *shownAt(*statement->view(), width);
        EXPECT_EQ(cutCells(table, *table.header()), QStringList()) << width;
        EXPECT_EQ(cellsLowerThanTheirFont(table, *table.header()), QStringList()) << width;
    }
}

// In the default window of a laptop screen the document names give way: every saldo shows whole
// without scrolling sideways, at the page widths of both screens.
TEST_F(ContragentStatementPageTest, EverySaldoShowsWholeInTheDefaultWindow)
{
    const auto statement = openFor(at(2026, 3, 1, 0), at(2026, 4, 1, 0));
    ReportPage &page = *statement->view();
    for (const int width : {840, 760}) {
        const QHeaderView *columns = shownAt(page, width)->header();
        const int last = columns->count() - 1;
        EXPECT_LE(columns->sectionPosition(last) + columns->sectionSize(last),
                  page.outlineView()->viewport()->width())
            << width;
    }
}
