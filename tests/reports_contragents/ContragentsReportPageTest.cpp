#include "ContragentReportsFixture.h"
#include "ExportThroughPanel.h"

#include <Constants.h>
#include <ContragentsReportView.h>
#include <ContragentsReportViewController.h>
#include <DateField.h>
#include <PeriodClock.h>
#include <PrintRecording.h>
#include <PrintReport.h>
#include <RecordTreeItemModel.h>
#include <ReportTable.h>
#include <ScriptedShell.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QMap>
#include <QPushButton>

namespace {

// The report over counterparties over a project whose clock stands on 15 May 2026: two groups,
// one of which nets to zero, a counterparty with a sub-counterparty, one with nothing to show.
class ContragentsReportPageTest : public ContragentReportPagesFixture
{
protected:
    void SetUp() override
    {
        ContragentReportsFixture::SetUp();
        retail = addGroup(QStringLiteral("Retail"));
        const qint64 wholesale = addGroup(QStringLiteral("Wholesale"));
        ann = addContragent(QStringLiteral("Ann"), 0, retail);
        bob = addContragent(QStringLiteral("Bob & Co <Ltd>"), 0, retail);
        cid = addContragent(QStringLiteral("Cid"), -40, wholesale);
        const qint64 head = addContragent(QStringLiteral("Head"), 10);
        addContragent(QStringLiteral("Branch"), 5, 0, head);
        addContragent(QStringLiteral("Idle"), 0);
        addDocument(DocType::SellProduct, ann, at(2026, 3, 10), 100, 0);
        addDocument(DocType::BuyProduct, bob, at(2026, 3, 12), 100, 0);
        addDocument(DocType::MoneyFromContragent, cid, at(2026, 3, 20), 20, -60);
        addDocument(DocType::SellProduct, cid, at(2026, 2, 20), 99, -99); // before the period
    }

    std::unique_ptr<ContragentsReportViewController> open()
    {
        auto report = openReport<ContragentsReportViewController>();
        report->view()->resize(900, 500);
        report->view()->show();
        return report;
    }
    static void build(ContragentsReportViewController &report, const QDateTime &from, const QDateTime &to)
    {
        setPeriod(report, from, to);
        report.view()->periodBar()->applyButton()->click();
    }
    static QString localMidnight(int year, int month, int day)
    {
        return QDateTime(QDate(year, month, day), QTime(0, 0)).toString(Qt::ISODate);
    }
    static ReportRow *shown(const ContragentsReportViewController &report, const QString &name)
    {
        for (ReportRow *row : report.view()->shownRows()) {
            if (row->name().trimmed() == name)
                return row;
        }
        return nullptr;
    }

    qint64 retail = 0, ann = 0, bob = 0, cid = 0;
};

} // namespace

// The visible rows: a group that nets to zero keeps its members, a counterparty with nothing
// to show is hidden, the sub-counterparty's figures reach its parent; "Groups only" keeps the
// groups, the parent counterparty and the period lines.
TEST_F(ContragentsReportPageTest, VisibleRowsWithAZeroNetGroup)
{
    const auto report = open();
    QAbstractItemModelTester tester(report->view()->tableModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    build(*report, at(2026, 3, 1, 0), at(2026, 4, 1, 0));
    ASSERT_NE(report->run().table(), nullptr);
    EXPECT_EQ(report->run().table()->dump(),
              QStringLiteral("Name | Start Saldo | - | + | Finish Saldo\n"
                             "# START PERIOD: | -45.00 |  |  | \n"
                             "+  Retail |  | 100.00 | 100.00 | \n"
                             "    Ann |  | 100.00 |  | -100.00\n"
                             "    Bob & Co <Ltd> |  |  | 100.00 | 100.00\n"
                             "+  Wholesale | -60.00 |  | 20.00 | -40.00\n"
                             "    Cid | -60.00 |  | 20.00 | -40.00\n"
                             " Head | 15.00 |  |  | 15.00\n"
                             "    Branch | 5.00 |  |  | 5.00\n"
                             "# END PERIOD: | -45.00 | 100.00 | 120.00 | -25.00\n"));
    EXPECT_EQ(shownNames(report->view()).size(), 9);
    // A saldo below zero is red on screen, a turnover never.
    const RecordTreeItemModel *model = report->view()->tableModel();
    const ReportRow *cidRow = shown(*report, QStringLiteral("Cid"));
    EXPECT_EQ(model->indexOf(cidRow, 4).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(model->indexOf(cidRow, 3).data(Qt::ForegroundRole).isValid());
    // Groups, a counterparty with sub-counterparties and the period lines wear the summary look;
    // only the period lines' names stand right.
    const QColor blue = QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f);
    for (const char *name : {"START PERIOD:", "Retail", "Head", "END PERIOD:"}) {
        const QModelIndex index = model->indexOf(shown(*report, QString::fromUtf8(name)), 0);
        const QFont font = index.data(Qt::FontRole).value<QFont>();
        EXPECT_TRUE(font.bold() && font.italic() && font.pointSize() == 12) << name;
        EXPECT_EQ(index.data(Qt::ForegroundRole).value<QColor>(), blue) << name;
        const bool right = (index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight) != 0;
        EXPECT_EQ(right, QByteArray(name).endsWith("PERIOD:")) << name;
    }
    EXPECT_FALSE(model->indexOf(cidRow, 0).data(Qt::FontRole).isValid());

    report->view()->groupCheck()->click();
    EXPECT_EQ(shownNames(report->view()),
              (QStringList{"START PERIOD:", " Retail", " Wholesale", " Head", "END PERIOD:"}));
    report->view()->groupCheck()->click();
    EXPECT_EQ(shownNames(report->view()).size(), 9);
}

// The choice of the picker narrows the report to the chosen counterparties (a chosen one whose
// group is not chosen stands at the top) and names it in the caption and the title.
TEST_F(ContragentsReportPageTest, ChosenCounterpartiesAndTheCaption)
{
    const auto report = open();
    EXPECT_EQ(report->view()->selectedContragents()->text(), QStringLiteral("All Counterparties"));
    report->setContragentTypeIDs({});
    report->setContragentIDs({ann, cid});
    report->contragentIDsSent();
    EXPECT_EQ(report->view()->selectedContragents()->text(), QStringLiteral("Selected Counterparties"));
    build(*report, at(2026, 3, 1, 0), at(2026, 4, 1, 0));
    EXPECT_EQ(shownNames(report->view()), (QStringList{"START PERIOD:", " Ann", " Cid", "END PERIOD:"}));
    EXPECT_EQ(report->getNameForTabView(),
              QStringLiteral("Report by Selected Counterparties. From: 3/1/26 To: 4/1/26"));

    report->view()->clearButton()->click();
    EXPECT_EQ(report->view()->selectedContragents()->text(), QStringLiteral("All Counterparties"));
    EXPECT_TRUE(report->contragentIDs().isEmpty());
}

// A double click on a counterparty opens its statement over the last build's period, whatever
// the pickers say now; a group or a period line opens nothing.
TEST_F(ContragentsReportPageTest, DoubleClickOpensTheStatementOfTheLastBuild)
{
    const auto report = open();
    build(*report, at(2026, 3, 1, 0), at(2026, 4, 1, 0));
    report->view()->periodBar()->dateFrom()->setDateTime(at(2020, 1, 1, 0));
    doubleClick(report->view(), shown(*report, QStringLiteral("Retail")));
    doubleClick(report->view(), shown(*report, QStringLiteral("START PERIOD:")));
    doubleClick(report->view(), shown(*report, QStringLiteral("Cid")));
    EXPECT_EQ(shell.requests(), QStringList{QStringLiteral("addContragentReportWithContragent %1 %2 %3")
                                                .arg(cid)
                                                .arg(localMidnight(2026, 3, 1), localMidnight(2026, 4, 1))});
}

// The printout: the choice and period of the last build, zero amounts as 0.00, the period
// lines right-aligned, a saldo below zero in red. The export escapes names, rows as shown.
TEST_F(ContragentsReportPageTest, PrintoutAndExportOfTheLastBuild)
{
    const auto report = open();
    build(*report, at(2026, 3, 1, 0), at(2026, 4, 1, 0));
    report->view()->periodBar()->dateTo()->setDateTime(at(2027, 1, 1, 0));
    const auto layout = report->printout();
    const PrintRecording recording = recorded(*layout);
    const QStringList texts = recording.texts();
    EXPECT_TRUE(
        texts.contains(QStringLiteral("Counterparties: 'All Counterparties' Period From: 3/1/26 To:4/1/26")));
    const QStringList table = texts.mid(texts.indexOf(QStringLiteral("Name")));
    EXPECT_EQ(table.mid(0, 5), (QStringList{"Name", "Start Saldo", "-", "+", "Finish Saldo"}));
    EXPECT_EQ(table.mid(5, 5), (QStringList{"START PERIOD:", "-45.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(table.mid(table.size() - 5),
              (QStringList{"END PERIOD:", "-45.00", "100.00", "120.00", "-25.00"}));
    for (const PrintItem &item : recording.items()) {
        if (item.text == QLatin1String("END PERIOD:")) { // ends at the name column's right edge
            EXPECT_DOUBLE_EQ(item.box.right(),
                             layout->table().columnLeft(1) - layout->table().options().rightInset);
        }
        if (item.text == QLatin1String("-25.00") || item.text == QLatin1String("-60.00")) {
            EXPECT_EQ(item.color, QColor(Qt::red));
        }
        if (item.text == QLatin1String("120.00")) {
            EXPECT_NE(item.color, QColor(Qt::red));
        }
    }
    // In the 523-point view: names from x 3, the period lines' names ending at 198 and every
    // figure 3 points left of its column's edge (281, 361, 441, 521).
    QMap<QString, QRectF> boxes;
    for (const PrintItem &item : recording.items())
        boxes.insert(item.text.trimmed(), item.box);
    EXPECT_EQ(boxes.value(QStringLiteral("END PERIOD:")).right(), 198);
    EXPECT_EQ(boxes.value(QStringLiteral("START PERIOD:")).right(), 198);
    EXPECT_EQ(boxes.value(QStringLiteral("Bob & Co <Ltd>")).left(), 3);
    EXPECT_EQ(boxes.value(QStringLiteral("-25.00")).right(), 518);
    EXPECT_EQ(boxes.value(QStringLiteral("120.00")).right(), 438);

    const std::optional<QString> exported =
        exportThroughPanel([&report] { report->view()->exportToExcel(); });
    ASSERT_TRUE(exported);
    const QString &written = *exported;
    EXPECT_TRUE(written.startsWith(QStringLiteral("<table><tr><td>Name</td><td>Start Saldo</td>")));
    EXPECT_TRUE(written.contains(QStringLiteral("<tr><td>  Bob &amp; Co &lt;Ltd&gt;</td><td></td><td></td>"
                                                "<td>100.00</td><td>100.00</td></tr>")))
        << written.toStdString();
}
