#include <DateField.h>
#include <Decimal.h>
#include <ModelsProtocol.h>
#include <PeriodBar.h>
#include <RecordItemRole.h>
#include <RecordTreeItemModel.h>
#include <ReportPage.h>
#include <ReportRun.h>
#include <ScriptNames.h>
#include <WithLocale.h>

#include <QAbstractItemModelTester>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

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

namespace {
// The cell's text fits the column, in the font it is drawn in: its own over the row's, and
// group rows bold.
bool shownWhole(const QTreeView &view, const QModelIndex &index)
{
    QFont rowFont = view.font();
    rowFont.setBold(index.data(roleNumber(RecordItemRole::GroupRow)).toBool());
    const QVariant font = index.data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>().resolve(rowFont) : rowFont);
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return metrics.horizontalAdvance(index.data().toString()) + 2 * margin <=
           view.columnWidth(index.column());
}
} // namespace

// Figure columns widen to their widest text on any row, in that row's font (group and total
// rows are bold), also below a group the tree shows folded, and to their title; a width set
// wider stays.
TEST(ReportPage, FigureColumnsShowEveryFigureWhole)
{
    const QList<ReportColumn> columns{
        ReportColumn::plain(QStringLiteral("name"), QStringLiteral("Name")),
        ReportColumn::amount(QStringLiteral("saldo"), QStringLiteral("S")),
        ReportColumn::plain(QStringLiteral("share"), QStringLiteral("P")).as(ReportColumn::Format::Percent),
        ReportColumn::amount(QStringLiteral("titled"), QStringLiteral("A title wider than its figures")),
        ReportColumn::amount(QStringLiteral("wide"), QStringLiteral("W")),
        ReportColumn::plain(QStringLiteral("number"), QStringLiteral("#"))};
    ReportTable table(columns);
    ReportRowTree &rows = table.rows();
    rows.setHidesZeroRows(false);
    const auto fill = [](ReportRow &row, const Decimal &saldo, double share) {
        row.setFigure(QStringLiteral("saldo"), saldo);
        row.setValue(QStringLiteral("share"), share);
        row.setFigure(QStringLiteral("titled"), Decimal(1));
        row.setFigure(QStringLiteral("wide"), saldo);
        // Document numbers as whole numbers in a plain column.
        row.setValue(QStringLiteral("number"), qint64(saldo.toDouble() * 100));
    };
    fill(rows.add(ReportRow::Kind::Group, 1), Decimal::fromString(QStringLiteral("-1661346.25")), -12.5);
    const QList<std::pair<QString, double>> items{{QStringLiteral("1.50"), 0.015},
                                                  {QStringLiteral("-99.99"), -0.5},
                                                  {QStringLiteral("88888888.88"), 1.25}};
    qint64 id = 0;
    for (const auto &[saldo, share] : items) {
        ReportRow &item = rows.add(ReportRow::Kind::Item, ++id);
        fill(item, Decimal::fromString(saldo), share);
        item.setParentGroup(1);
    }
    fill(rows.add(ReportRow::Kind::Total), Decimal::fromString(QStringLiteral("-1000.00")), 100);
    rows.link();

    for (const QLocale &locale :
         {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
          QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        SCOPED_TRACE(locale.name().toStdString());
        const WithLocale inLocale(locale);
        ReportPage page(PeriodBar::Mode::None);
        page.setColumns(columns);
        for (int column = 1; column <= 5; ++column)
            page.outlineView()->setColumnWidth(column, column == 4 ? 900 : 10);
        page.showTable(&table);
        const RecordTreeItemModel &model = *page.tableModel();
        QList<QModelIndex> shown{model.index(0, 0), model.index(1, 0)};
        ASSERT_EQ(model.rowCount(shown.front()), 3);
        for (int row = 0; row < 3; ++row)
            shown.append(model.index(row, 0, shown.front()));
        for (const QModelIndex &row : shown) {
            for (int column : {1, 2, 3, 5})
                EXPECT_TRUE(shownWhole(*page.outlineView(), row.siblingAtColumn(column)))
                    << row.siblingAtColumn(column).data().toString().toStdString();
        }
        const QHeaderView &header = *page.outlineView()->header();
        EXPECT_GE(page.outlineView()->columnWidth(3),
                  header.fontMetrics().horizontalAdvance(columns.at(3).title));
        EXPECT_EQ(page.outlineView()->columnWidth(4), 900);
        page.showTable(nullptr);
    }
}

// A bar too narrow for all its controls goes on in further lines instead of squeezing them: at
// any width each shows at its full width inside the bar, a caption stays beside its field, and
// a wide bar keeps one line.
TEST(PeriodBar, NarrowBarsGoOnInFurtherLinesWithEveryTextWhole)
{
    PeriodBar bar(PeriodBar::Mode::Period);
    auto *caption = new QLabel(QStringLiteral("Counterparty:"));
    auto *field = new QLineEdit;
    bar.addFilter(caption, 0, WrappingRowLayout::KeepWithNext::Yes);
    bar.addFilter(field, 1);
    for (const QString &title : {QStringLiteral("Counterparties:"), QStringLiteral("Managers:"),
                                 QStringLiteral("Products:"), QStringLiteral("Warehouses:")})
        bar.addFilter(new QPushButton(title));
    const int oneLine = bar.sizeHint().height();
    for (const int width : {360, 600, 850, 1400, bar.sizeHint().width()}) {
        SCOPED_TRACE(width);
        bar.resize(width, bar.heightForWidth(width));
        bar.show();
        bar.layout()->activate();
        for (QWidget *control : bar.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!control->isVisible())
                continue;
            SCOPED_TRACE(control->metaObject()->className());
            EXPECT_GE(control->width(), control->sizeHint().width());
            EXPECT_TRUE(bar.rect().contains(control->geometry())) << control->geometry().x();
        }
        // Centred in one line, a pixel apart at most.
        EXPECT_NEAR(caption->geometry().center().y(), field->geometry().center().y(), 1);
        EXPECT_NEAR(bar.dateToLabel()->geometry().center().y(), bar.dateTo()->geometry().center().y(), 1);
        if (width >= bar.sizeHint().width())
            EXPECT_EQ(bar.height(), oneLine);
        else
            EXPECT_GT(bar.height(), oneLine);
    }
}

// The giving column takes what the others leave in the page, never less than its minimum, so the
// figures show without scrolling sideways; a wider page gives it the rest, not the last column.
TEST(ReportPage, AGivingColumnMakesRoomForTheFigures)
{
    ReportPage page(PeriodBar::Mode::None);
    page.setColumns({ReportColumn::date(QStringLiteral("date"), QStringLiteral("Doc Date")),
                     ReportColumn::plain(QStringLiteral("name"), QStringLiteral("Document")).wrapped(),
                     ReportColumn::amount(QStringLiteral("in"), QStringLiteral("We Wait")),
                     ReportColumn::amount(QStringLiteral("out"), QStringLiteral("Wait For Us"))});
    page.setColumnWidths({100, 440, 110, 110}, 1, 140);
    QTreeView &table = *page.outlineView();
    page.show();
    struct Case
    {
        int pageWidth;
        int documentWidth; // 0: whatever the page leaves
    };
    for (const Case &c : {Case{600, 0}, Case{900, 0}, Case{400, 140}}) {
        page.resize(c.pageWidth, 400);
        page.layout()->activate();
        const int viewport = table.viewport()->width();
        const int expected = c.documentWidth ? c.documentWidth : viewport - 320;
        EXPECT_EQ(table.columnWidth(1), expected) << c.pageWidth;
        if (!c.documentWidth) {
            EXPECT_EQ(table.header()->sectionViewportPosition(3) + table.columnWidth(3), viewport)
                << c.pageWidth;
        }
        EXPECT_EQ(table.columnWidth(3), 110) << c.pageWidth;
    }
}

namespace {
// The pixels of the area that differ visibly from its first pixel (the row's background).
int inkIn(const QImage &image, const QRect &area)
{
    const QColor background = image.pixelColor(area.topLeft());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            ink += std::max({std::abs(pixel.red() - background.red()),
                             std::abs(pixel.green() - background.green()),
                             std::abs(pixel.blue() - background.blue())}) > 60;
        }
    }
    return ink;
}
} // namespace

// A name shows on its group line as on its item line, in any script a user may write (the setup
// installs faces for them all): a script the bold oblique face lacks (Arabic) stands upright
// there, the others keep the summary look.
TEST(ReportPage, ANameInAnyScriptShowsOnItsGroupLine)
{
    const QString name = QStringLiteral("name");
    ReportTable table({ReportColumn::plain(name, QStringLiteral("Name"))});
    ReportRowTree &rows = table.rows();
    rows.setHidesZeroRows(false);
    const QList<ScriptNames::Name> &names = ScriptNames::all();
    for (qint64 id = 1; id <= names.size(); ++id) {
        rows.add(ReportRow::Kind::Group, id).setValue(name, names.at(id - 1).text);
        ReportRow &item = rows.add(ReportRow::Kind::Item, id);
        item.setValue(name, names.at(id - 1).text);
        item.setParentGroup(id);
    }
    rows.link();
    ReportPage page(PeriodBar::Mode::None);
    page.setColumns(table.columns());
    page.resize(900, 700);
    page.showTable(&table);
    page.show();
    QTreeView &view = *page.outlineView();
    view.expandAll();
    view.setColumnWidth(0, 600);
    const QImage shown = view.viewport()->grab().toImage();
    const RecordTreeItemModel &model = *page.tableModel();
    ASSERT_EQ(model.rowCount(), names.size());
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString &text = names.at(row).text;
        SCOPED_TRACE(text.toStdString());
        const QModelIndex group = model.index(row, 0);
        for (const QModelIndex &cell : {group, model.index(0, 0, group)}) {
            const QFont drawn = cell.data(Qt::FontRole).value<QFont>().resolve(view.font());
            EXPECT_EQ(ScriptNames::missingGlyphs(drawn, text), 0) << drawn.toString().toStdString();
            EXPECT_GT(inkIn(shown, view.visualRect(cell)), 20);
        }
        const QFont groupFont = group.data(Qt::FontRole).value<QFont>();
        EXPECT_TRUE(groupFont.bold());
        if (names.at(row).slanted) {
            EXPECT_TRUE(groupFont.italic());
        }
    }
}

// A group line's name is fitted as it is drawn: upright where the bold oblique face lacks its
// letters (wider than slanted), whichever group comes first and sets the line's look.
TEST(ReportPage, AGroupLineNameStandingUprightIsFittedWhole)
{
    const QString name = QStringLiteral("name");
    const QString latin = QStringLiteral("Fuel");
    const QString arabic = QString::fromUtf8("مصاريف النقل");
    for (const QStringList &groups : {QStringList{latin, arabic}, QStringList{arabic, latin}}) {
        SCOPED_TRACE(groups.first().toStdString());
        ReportTable table({ReportColumn::plain(name, QStringLiteral("Name")),
                           ReportColumn::amount(QStringLiteral("saldo"), QStringLiteral("S"))});
        ReportRowTree &rows = table.rows();
        rows.setHidesZeroRows(false);
        for (qint64 id = 1; id <= groups.size(); ++id) {
            rows.add(ReportRow::Kind::Group, id).setValue(name, groups.at(id - 1));
            ReportRow &item = rows.add(ReportRow::Kind::Item, id);
            item.setValue(name, QStringLiteral("x"));
            item.setParentGroup(id);
        }
        rows.link();
        ReportPage page(PeriodBar::Mode::None);
        page.setColumns(table.columns());
        page.resize(900, 700);
        page.outlineView()->setColumnWidth(0, 10);
        page.outlineView()->setColumnWidth(1, 600);
        page.showTable(&table);
        const RecordTreeItemModel &model = *page.tableModel();
        ASSERT_EQ(model.rowCount(), groups.size());
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_TRUE(shownWhole(*page.outlineView(), model.index(row, 0)))
                << model.index(row, 0).data().toString().toStdString() << " in "
                << page.outlineView()->columnWidth(0);
    }
}
