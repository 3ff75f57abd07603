#include <ModelsProtocol.h>
#include <PeriodBar.h>
#include <RecordTreeItemModel.h>
#include <ReportPage.h>
#include <ReportRun.h>
#include <WithLocale.h>

#include <QAbstractItemModelTester>
#include <QDateTimeEdit>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>

#include <gtest/gtest.h>

// A report of the present moment: no pickers, no Apply, its filters shown, no period.
TEST(PeriodBar, WithoutAPeriodOnlyFiltersShow)
{
    PeriodBar bar(PeriodBar::Mode::None);
    auto *filter = new QLabel(QStringLiteral("filter"));
    bar.addFilter(filter);
    bar.show();
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{bar.dateFrom(), bar.dateTo(), bar.dateFromLabel(),
                                          bar.dateToLabel(), bar.currentPeriodButton(), bar.applyButton()})
        EXPECT_FALSE(hidden->isVisible()) << hidden->metaObject()->className();
    EXPECT_TRUE(filter->isVisible());
    EXPECT_FALSE(bar.period().isValid());
}

// A column's style answers per row; rows it leaves alone keep the column's alignment.
TEST(ReportPage, ColumnStylesReachTheCells)
{
    ReportColumn name = ReportColumn::plain(QStringLiteral("name"), QStringLiteral("Name"));
    name.style = [](const ModelsProtocol &row, int role) -> QVariant {
        const auto *report = dynamic_cast<const ReportRow *>(&row);
        if (!report || report->kind() != ReportRow::Kind::Total)
            return {};
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight));
        if (role == Qt::ForegroundRole)
            return QColor(Qt::blue);
        if (role == Qt::FontRole)
            return QFont(QStringLiteral("Helvetica"), 12, QFont::Bold, true);
        return {};
    };
    ReportRun run;
    run.setBuild([&name](const ReportPeriod &, ReportRun &) {
        auto table = std::make_unique<ReportTable>(QList<ReportColumn>{name});
        table->rows().setHidesZeroRows(false);
        table->rows().add(ReportRow::Kind::Item, 1).setValue(QStringLiteral("name"), QStringLiteral("Item"));
        table->rows().add(ReportRow::Kind::Total).setValue(QStringLiteral("name"), QStringLiteral("TOTAL"));
        table->rows().link();
        return table;
    });
    ReportPage page(PeriodBar::Mode::None);
    page.setColumns({name});
    page.follow(run);
    QAbstractItemModelTester tester(page.tableModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(run.run({}));
    const QAbstractItemModel &model = *page.tableModel();
    const QModelIndex item = model.index(0, 0);
    const QModelIndex total = model.index(1, 0);
    EXPECT_EQ(item.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_FALSE(item.data(Qt::FontRole).isValid());
    EXPECT_EQ(total.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight);
    EXPECT_EQ(total.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_TRUE(total.data(Qt::FontRole).value<QFont>().italic());
}

// Date and date-time columns widen to the widest text of the locale's format, whatever it
// writes for month, weekday and hour and whatever digits it uses; a width set wider stays.
TEST(ReportPage, DateColumnsShowEveryDateWhole)
{
    const QList<ReportColumn> columns{
        ReportColumn::plain(QStringLiteral("name"), QStringLiteral("Name")),
        ReportColumn::date(QStringLiteral("day"), QStringLiteral("D")),
        ReportColumn::date(QStringLiteral("moment"), QStringLiteral("M")).as(ReportColumn::Format::DateTime),
        ReportColumn::date(QStringLiteral("wide"), QStringLiteral("W"))};
    const auto shownWhole = [](const QTreeView &view, const QModelIndex &index) {
        const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
        return view.fontMetrics().horizontalAdvance(index.data().toString()) + 2 * margin <=
               view.columnWidth(index.column());
    };
    ReportTable table(columns);
    ReportRowTree &rows = table.rows();
    rows.setHidesZeroRows(false);
    rows.add(ReportRow::Kind::Group, 1).setValue(QStringLiteral("name"), QStringLiteral("Group"));
    for (int month = 1; month <= 12; ++month) {
        ReportRow &item = rows.add(ReportRow::Kind::Item, month);
        const QDateTime moment(QDate(2026, month, 28), QTime(23, 58, 58));
        for (const QString &identifier :
             {QStringLiteral("day"), QStringLiteral("moment"), QStringLiteral("wide")})
            item.setValue(identifier, moment);
        item.setParentGroup(1);
    }
    rows.link();

    for (const QLocale &locale :
         {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Russian, QLocale::Russia),
          QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Korean, QLocale::SouthKorea)}) {
        SCOPED_TRACE(locale.name().toStdString());
        const WithLocale inLocale(locale);
        ReportPage page(PeriodBar::Mode::None);
        page.setColumns(columns);
        for (int column = 1; column <= 3; ++column)
            page.outlineView()->setColumnWidth(column, column == 3 ? 600 : 10);
        page.showTable(&table);
        const RecordTreeItemModel &model = *page.tableModel();
        const QModelIndex group = model.index(0, 0);
        ASSERT_EQ(model.rowCount(group), 12);
        for (int row = 0; row < 12; ++row) {
            for (int column = 1; column <= 2; ++column)
                EXPECT_TRUE(shownWhole(*page.outlineView(), model.index(row, column, group)))
                    << model.index(row, column, group).data().toString().toStdString();
        }
        EXPECT_EQ(page.outlineView()->columnWidth(3), 600);
        page.showTable(nullptr);
    }
}
