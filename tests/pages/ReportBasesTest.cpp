#include <Connector.h>
#include <Constants.h>
#include <DateField.h>
#include <Formatting.h>
#include <NotificationCenter.h>
#include <PeriodBar.h>
#include <RecordTreeItemModel.h>
#include <ReportPage.h>
#include <ReportRun.h>
#include <ScriptedShell.h>
#include <TestProject.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {
QDateTime at(int month, int day)
{
    return QDateTime(QDate(2016, month, day), QTime(0, 0), Qt::LocalTime);
}

// A group of two items and a total, the items' sums given.
std::unique_ptr<ReportTable> tableWith(int first, int second)
{
    auto table = std::make_unique<ReportTable>(
        QList<ReportColumn>{ReportColumn::plain(QStringLiteral("name"), QStringLiteral("Name")),
                            ReportColumn::amount(QStringLiteral("sum"), QStringLiteral("Sum"))});
    ReportRowTree &rows = table->rows();
    rows.add(ReportRow::Kind::Group, 1).setValue(QStringLiteral("name"), QStringLiteral("Group"));
    for (const auto &[id, sum] : {std::pair{10, first}, std::pair{11, second}}) {
        ReportRow &item = rows.add(ReportRow::Kind::Item, id);
        item.setValue(QStringLiteral("name"), QStringLiteral("Item %1").arg(id));
        item.setFigure(QStringLiteral("sum"), Decimal(sum));
        item.setParentGroup(1);
    }
    ReportRow &total = rows.add(ReportRow::Kind::Total);
    total.setValue(QStringLiteral("name"), QStringLiteral("TOTAL"));
    rows.link();
    rows.sumUp({QStringLiteral("sum")});
    rows.sumInto(total, {QStringLiteral("sum")});
    return table;
}
} // namespace

// Notifications coalesce into one rebuild per event-loop turn, over the period of the bar at
// that time; the table and period of the last build stay until the next one; a second build
// asked for while one runs is refused; a change of project clears the table.
TEST(ReportRun, CoalescesRebuildsGuardsAndKeepsTheLastBuild)
{
    NotificationCenter center;
    ReportRun run;
    PeriodBar bar;
    QList<ReportPeriod> built;
    bool nested = true;
    run.setBuild([&](const ReportPeriod &period, ReportRun &self) {
        built.append(period);
        nested = self.run(period);
        EXPECT_TRUE(self.keepResponsive());
        return tableWith(built.size(), 0);
    });
    run.setPeriodSource([&bar] { return bar.period(); });
    run.rebuildOn({MoneyDocChangedNotification, ProductDocChangedNotification}, center);

    bar.setPeriod(ReportPeriod(at(5, 1), at(5, 16)));
    ASSERT_TRUE(run.run(bar.period()));
    EXPECT_FALSE(nested);
    const ReportPeriod first = run.period();

    // The bar changes without Apply: the last build's period and table stay.
    bar.setPeriod(ReportPeriod(at(6, 1), at(6, 16)));
    EXPECT_EQ(run.period(), first);
    EXPECT_EQ(run.table()->rows().rows().at(1)->figure(QStringLiteral("sum")), Decimal(1));

    for (int i = 0; i < 3; ++i) {
        center.post(MoneyDocChangedNotification);
        center.post(ProductDocChangedNotification);
    }
    EXPECT_EQ(built.size(), 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(built.size(), 2);
    EXPECT_EQ(built.last(), ReportPeriod(at(6, 1), at(6, 16)));
    EXPECT_EQ(run.table()->rows().rows().at(1)->figure(QStringLiteral("sum")), Decimal(2));

    // A reversed period builds nothing and keeps what was built.
    EXPECT_FALSE(run.run(ReportPeriod(at(6, 16), at(6, 1))));
    EXPECT_EQ(run.period(), ReportPeriod(at(6, 1), at(6, 16)));

    bool cleared = false;
    QObject::connect(&run, &ReportRun::cleared, [&cleared] { cleared = true; });
    center.post(ProjectChangedNotification);
    EXPECT_TRUE(cleared);
    EXPECT_EQ(run.table(), nullptr);
    EXPECT_FALSE(run.period().isValid());
}

// Every statement of a build reads one state of the shell's project: another process commits
// only after the build (here it gives up at once rather than wait). A write of this program
// while the build runs (a click the window took meanwhile) ends that state, so the build starts
// again and shows the state after the write.
TEST(ReportRun, BuildsInOneStateOfTheProject)
{
    Connector connector;
    const QString path = TestProject::freshPath();
    ASSERT_TRUE(TestProject::openSeeded(connector, path));
    const ScriptedShell shell(connector);
    Connector other;
    ASSERT_TRUE(other.checkDB(path));
    other.setBusyTimeout(0);
    const auto counterparties = [](Connector &on) {
        qint64 count = -1;
        on.selectRows(QStringLiteral("SELECT COUNT(*) FROM contragent"), {},
                      [&count](const SqlRow &row) { count = row.integer(0); });
        return static_cast<int>(count);
    };
    const auto addCounterparty = [](Connector &on) {
        return on.execService(QStringLiteral("INSERT INTO contragent (name) VALUES ('New')"));
    };

    ReportRun run;
    std::function<void()> betweenReads;
    int builds = 0;
    run.setBuild([&](const ReportPeriod &, ReportRun &) {
        ++builds;
        const int first = counterparties(connector);
        if (betweenReads)
            std::exchange(betweenReads, nullptr)();
        return tableWith(first, counterparties(connector));
    });
    const int start = counterparties(connector);
    const struct
    {
        const char *name;
        std::function<void()> write;
        int builds;
        int shown;
    } cases[] = {
        {"another process", [&] { addCounterparty(other); }, 1, start},
        {"this program", [&] { EXPECT_TRUE(addCounterparty(connector)); }, 2, start + 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        builds = 0;
        betweenReads = c.write;
        ASSERT_TRUE(run.run(ReportPeriod(at(5, 1), at(5, 16))));
        EXPECT_EQ(builds, c.builds);
        const QList<ReportRow *> rows = run.table()->rows().rows();
        EXPECT_EQ(rows.at(1)->figure(QStringLiteral("sum")), Decimal(c.shown));
        EXPECT_EQ(rows.at(2)->figure(QStringLiteral("sum")), Decimal(c.shown));
    }
    EXPECT_TRUE(addCounterparty(other)); // nothing is left open after the builds
}

// A build during which a read failed (another process held the file past the busy timeout) is
// not shown, even when the reads after the failure gave rows: the run keeps its last table and
// period, and the page keeps its lines under the connector's words. The next whole build shows.
TEST(ReportRun, ABuildWithAFailedReadIsNotShown)
{
    Connector connector;
    const QString path = TestProject::freshPath();
    ASSERT_TRUE(TestProject::openSeeded(connector, path));
    connector.setBusyTimeout(0);
    const ScriptedShell shell(connector);
    Connector other;
    ASSERT_TRUE(other.checkDB(path));
    const auto counterparties = [&connector] {
        qint64 count = -1;
        connector.selectRows(QStringLiteral("SELECT COUNT(*) FROM contragent"), {},
                             [&count](const SqlRow &row) { count = row.integer(0); });
        return static_cast<int>(count);
    };
    ReportRun run;
    ReportPage page;
    page.setColumns(tableWith(0, 0)->columns());
    page.follow(run);
    QStringList failures;
    QObject::connect(&run, &ReportRun::readFailed,
                     [&failures](const QString &text) { failures.append(text); });
    int lockedReads = 0;
    run.setBuild([&](const ReportPeriod &, ReportRun &) {
        QList<int> counts;
        for (int read = 1; read <= 2; ++read) {
            const bool locked = read <= lockedReads;
            EXPECT_TRUE(!locked || other.execService(QStringLiteral("BEGIN EXCLUSIVE")));
            counts.append(counterparties());
            EXPECT_TRUE(!locked || other.execService(QStringLiteral("ROLLBACK")));
        }
        return tableWith(counts.at(0), counts.at(1));
    });
    ASSERT_TRUE(connector.execService(QStringLiteral("INSERT INTO contragent (name) VALUES ('Acme')")));
    const int stored = counterparties();
    ASSERT_TRUE(run.run(ReportPeriod(at(5, 1), at(5, 16))));
    const QList<QStringList> shown = page.exportRows();
    ASSERT_EQ(shown.value(1).value(1), Formatting::amountText(stored));

    const struct
    {
        const char *name;
        int lockedReads;
    } cases[] = {{"the first read, the second gave rows", 1}, {"both reads", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        lockedReads = c.lockedReads;
        failures.clear();
        EXPECT_FALSE(run.run(ReportPeriod(at(6, 1), at(6, 16))));
        EXPECT_EQ(failures, QStringList{QStringLiteral("The project file is busy")});
        EXPECT_EQ(run.period(), ReportPeriod(at(5, 1), at(5, 16)));
        EXPECT_EQ(page.exportRows(), shown);
        EXPECT_FALSE(page.readFailureLabel()->isHidden());
        EXPECT_EQ(page.readFailureLabel()->text(), QStringLiteral("The project file is busy"));
    }
    lockedReads = 0;
    ASSERT_TRUE(run.run(ReportPeriod(at(6, 1), at(6, 16))));
    EXPECT_TRUE(page.readFailureLabel()->isHidden());
    EXPECT_EQ(run.period(), ReportPeriod(at(6, 1), at(6, 16)));
}

// The page shows the run's tree (groups, members, the total) through a model that passes the
// model tester, exports the same cells, and lets the rows go when the run builds anew or clears.
TEST(ReportPage, ShowsTheRunsTreeAndExportsItsCells)
{
    ReportRun run;
    int sum = 5;
    run.setBuild([&sum](const ReportPeriod &, ReportRun &) { return tableWith(sum, -sum); });
    ReportPage page;
    // Every report's tab title in the one report colour, set by the base.
    EXPECT_EQ(page.titleColor(), QColor::fromRgbF(0.835f, 0.243f, 0.016f, 1.0f));
    page.setColumns(tableWith(0, 0)->columns());
    page.follow(run);
    // A name cut by its column keeps its start and end (a document's kind and its counterparty).
    EXPECT_EQ(page.outlineView()->textElideMode(), Qt::ElideMiddle);
    QAbstractItemModelTester tester(page.tableModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(run.run(ReportPeriod(at(5, 1), at(5, 16))));
    RecordTreeItemModel &model = *page.tableModel();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 2);
    EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("0.00"));
    EXPECT_EQ(page.exportRows(), (QList<QStringList>{{QStringLiteral("Group"), QStringLiteral("0.00")},
                                                     {QStringLiteral("Item 10"), QStringLiteral("5.00")},
                                                     {QStringLiteral("Item 11"), QStringLiteral("-5.00")},
                                                     {QStringLiteral("TOTAL"), QStringLiteral("0.00")}}));
    // Flat: the same rows one under another, none with rows below it.
    page.setFlat(true);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_EQ(model.index(2, 0).data().toString(), QStringLiteral("Item 11"));
    EXPECT_EQ(page.exportRows().size(), 4);
    page.setFlat(false);
    ASSERT_EQ(model.rowCount(), 2);
    sum = 0;
    ASSERT_TRUE(run.run(ReportPeriod(at(5, 1), at(5, 16))));
    EXPECT_EQ(model.rowCount(), 1); // the zero group went, the total stays
    run.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

// The captions turn red while the end does not lie after the start; "Current Period" sets the
// source's period; a single-date bar answers its one date at both ends.
TEST(PeriodBar, CaptionsAndCurrentPeriod)
{
    PeriodBar bar;
    bar.setPeriod(ReportPeriod(at(5, 15), at(5, 15)));
    EXPECT_EQ(bar.dateFromLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
    bar.setCurrentPeriodSource([] { return ReportPeriod(at(4, 1), at(5, 16)); });
    bar.setCurrentPeriod();
    EXPECT_EQ(bar.period(), ReportPeriod(at(4, 1), at(5, 16)));
    EXPECT_EQ(bar.dateToLabel()->palette().color(QPalette::WindowText), PeriodBar::captionColor());

    PeriodBar single(PeriodBar::Mode::SingleDate);
    single.dateTo()->setDateTime(at(5, 3));
    EXPECT_EQ(single.period().from(), at(5, 3));
    EXPECT_EQ(single.period().to(), at(5, 3));
}

// Pointed at, the To caption and field of a period say that the period ends as that day begins
// (a To typed as the last day wanted leaves its documents out); a bar without a period's end says
// nothing of it. The tip shows where the pointer rests: over the field's text too.
TEST(PeriodBar, ToSaysThePeriodEndsAsItsDayBegins)
{
    const struct
    {
        PeriodBar::Mode mode;
        bool saysTheEnd;
    } cases[] = {{PeriodBar::Mode::Period, true},
                 {PeriodBar::Mode::SingleDate, false},
                 {PeriodBar::Mode::None, false}};
    for (const auto &c : cases) {
        PeriodBar bar(c.mode);
        bar.show();
        const QString tip = bar.dateTo()->toolTip();
        EXPECT_EQ(tip.contains(QStringLiteral("ends as this day begins")), c.saysTheEnd) << tip.toStdString();
        EXPECT_EQ(bar.dateToLabel()->toolTip(), tip);
        EXPECT_TRUE(bar.dateFrom()->toolTip().isEmpty());
        if (!c.saysTheEnd)
            continue;
        QWidget *text = bar.dateTo()->findChild<QLineEdit *>();
        ASSERT_NE(text, nullptr);
        QHelpEvent pointed(QEvent::ToolTip, QPoint(4, 4), text->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(text, &pointed);
        EXPECT_EQ(QToolTip::text(), tip);
        QToolTip::hideText();
    }
}
