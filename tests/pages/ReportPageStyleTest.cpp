#include <ModelsProtocol.h>
#include <PeriodBar.h>
#include <RecordTreeItemModel.h>
#include <ReportPage.h>
#include <ReportRun.h>

#include <QAbstractItemModelTester>
#include <QDateTimeEdit>
#include <QFont>
#include <QLabel>
#include <QPushButton>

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
