#include "FixedWidthMeasurer.h"
#include "WithLocale.h"

#include <Formatting.h>
#include <Letterhead.h>
#include <Params.h>
#include <PrintFixedAssets.h>
#include <PrintRecording.h>
#include <Property.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// `count` words of five letters: six of them fill a wrapped name or description line.
QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("w%1xyz").arg(i % 10));
    return list.join(QLatin1Char(' '));
}

class PrintFixedAssetsTest : public testing::Test
{
protected:
    Property &addRow(const QString &name, const QString &description = {}, double cost = 100)
    {
        auto row = std::make_unique<Property>();
        row->setName(name);
        row->setDescriptionString(description);
        row->setBaseCost(cost);
        row->setCurrentCost(cost);
        row->setAmortizationPeriod(12);
        row->setInnerDate(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
        m_rows.push_back(std::move(row));
        return *m_rows.back();
    }
    // The layout as the list page fills it, measured with fixed widths; `logo` tall.
    std::unique_ptr<PrintFixedAssets> layout(int logoHeight = 0)
    {
        auto layout = std::make_unique<PrintFixedAssets>(QSizeF(752, 523));
        layout->setTextMeasurer(std::make_shared<FixedWidthMeasurer>());
        QImage logo;
        if (logoHeight > 0) {
            logo = QImage(100, logoHeight, QImage::Format_RGB32);
            logo.fill(Qt::red);
        }
        layout->setLetterhead(Letterhead(std::make_unique<Params>(), logo));
        layout->setTitle(QStringLiteral("Fixed Assets Report"));
        QList<const Property *> rows;
        for (const auto &row : m_rows)
            rows.append(row.get());
        layout->setRows(rows);
        layout->setDate(m_date);
        return layout;
    }

    static QList<PrintItem> ofKind(const PrintRecording &recording, PrintItem::Kind kind)
    {
        QList<PrintItem> items;
        for (const PrintItem &item : recording.items()) {
            if (item.kind == kind)
                items.append(item);
        }
        return items;
    }
    static QList<qreal> horizontalRules(const PrintRecording &recording)
    {
        QList<qreal> depths;
        for (const PrintItem &line : ofKind(recording, PrintItem::Kind::Line)) {
            if (line.line.y1() == line.line.y2())
                depths.append(line.line.y1());
        }
        return depths;
    }
    static QList<QLineF> verticalRules(const PrintRecording &recording)
    {
        QList<QLineF> rules;
        for (const PrintItem &line : ofKind(recording, PrintItem::Kind::Line)) {
            if (line.line.x1() == line.line.x2())
                rules.append(line.line);
        }
        return rules;
    }
    static const PrintItem *text(const PrintRecording &recording, const QString &text)
    {
        for (const PrintItem &item : recording.items()) {
            if (item.kind == PrintItem::Kind::Text && item.text == text)
                return &item;
        }
        return nullptr;
    }

    WithLocale m_locale{QLocale::c()};
    QDateTime m_date{QDate(2026, 3, 15), QTime(9, 30)};
    std::vector<std::unique_ptr<Property>> m_rows;
};

TEST_F(PrintFixedAssetsTest, AnEmptyListPrintsTheHeadingAndTheBandAsTallAsDrawn)
{
    const std::unique_ptr<PrintFixedAssets> printout = layout(40);
    const qreal d = printout->delta();
    ASSERT_EQ(d, 42);
    const PrintRecording recording = printout->record();
    EXPECT_EQ(recording.texts(),
              (QStringList{"Fixed Assets Report",
                           "Fixed Assets Total: 0.0  " + Formatting::shortDateTimeText(m_date), "#", "Name",
                           "Date", "Cost", "Residual Value", "Depreciating", "Period", "Description"}));
    EXPECT_EQ(horizontalRules(recording), (QList<qreal>{d + 45, d + 60}));
    QList<qreal> xs;
    for (const QLineF &rule : verticalRules(recording)) {
        xs.append(rule.x1());
        EXPECT_EQ(QLineF(rule.x1(), d + 45, rule.x1(), d + 60), rule);
    }
    EXPECT_EQ(xs, (QList<qreal>{1, 32, 232, 282, 352, 422, 492, 542, 751}));
    // The layout is exactly as tall as what it draws: the band's lower rule included.
    EXPECT_EQ(printout->size().height(), d + 60);
    EXPECT_EQ(recording.extent(), printout->size().height());
    EXPECT_EQ(printout->pageCount(), 1);
}

TEST_F(PrintFixedAssetsTest, HeadingAndFirstLinePlaces)
{
    Property &row = addRow("Van", "white", 1234567.891);
    row.setCurrentCost(1500);
    row.setIsAmortized(false);
    std::unique_ptr<PrintFixedAssets> printout = layout();
    printout->setTotal(1500);
    const PrintRecording recording = printout->record();

    const PrintItem *title = text(recording, "Fixed Assets Report");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->box.right(), 742);
    EXPECT_EQ(title->box.bottom(), 30);
    const PrintItem *total =
        text(recording, "Fixed Assets Total: 1500.0  " + Formatting::shortDateTimeText(m_date));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->box.right(), 740);
    EXPECT_EQ(total->box.bottom(), 40);

    struct Place
    {
        QString text;
        qreal x;
        Qt::Alignment alignment;
    };
    const Place places[] = {
        {"1", 16, Qt::AlignHCenter},
        {"Van ", 34, Qt::AlignLeft},
        {Formatting::shortDateText(row.innerDate()), 256, Qt::AlignHCenter},
        {"1 234 567.89", 348, Qt::AlignRight},
        {"1 500.00", 418, Qt::AlignRight},
        {"no", 456, Qt::AlignHCenter},
        {"12", 516, Qt::AlignHCenter},
        {"white ", 544, Qt::AlignLeft},
    };
    for (const Place &place : places) {
        const PrintItem *item = text(recording, place.text);
        ASSERT_NE(item, nullptr) << place.text.toStdString();
        EXPECT_EQ(item->box.top(), 60) << place.text.toStdString();
        const qreal x = place.alignment == Qt::AlignLeft    ? item->box.left()
                        : place.alignment == Qt::AlignRight ? item->box.right()
                                                            : item->box.center().x();
        EXPECT_EQ(x, place.x) << place.text.toStdString();
    }
    EXPECT_EQ(horizontalRules(recording), (QList<qreal>{45, 60, 74}));
}

// A row is as many lines as the longer of its wrapped name and description; its other
// columns stand on its first line, its closing rule under its last.
TEST_F(PrintFixedAssetsTest, WrappedNamesAndDescriptionsSetTheRowHeight)
{
    addRow(words(18), words(1)); // 3 name lines
    addRow(words(1), words(12)); // 2 description lines
    addRow(words(7), words(13)); // 2 and 3
    const std::unique_ptr<PrintFixedAssets> printout = layout();
    const PrintRecording recording = printout->record();

    QList<qreal> nameTops;
    QList<qreal> descriptionTops;
    QList<qreal> numberTops;
    for (const PrintItem &item : ofKind(recording, PrintItem::Kind::Text)) {
        if (item.box.left() == 34)
            nameTops.append(item.box.top());
        if (item.box.left() == 544)
            descriptionTops.append(item.box.top());
        if (item.box.center().x() == 256 && item.box.top() >= 60)
            numberTops.append(item.box.top()); // the date: once per row
    }
    EXPECT_EQ(nameTops, (QList<qreal>{60, 74, 88, 102, 130, 144}));
    EXPECT_EQ(descriptionTops, (QList<qreal>{60, 102, 116, 130, 144, 158}));
    EXPECT_EQ(numberTops, (QList<qreal>{60, 102, 130}));
    EXPECT_EQ(horizontalRules(recording), (QList<qreal>{45, 60, 102, 130, 172}));
    EXPECT_EQ(printout->size().height(), 172);
    EXPECT_EQ(printout->calculateTableHeight(), 172 - 45);
}

// Past a page break no row is lost or cut: every line lands whole on one page, a page ends
// with the last line that fits and the table goes on 15 points further, on the next page.
TEST_F(PrintFixedAssetsTest, RowsBreakAcrossPagesWithoutLoss)
{
    const int count = 240;
    for (int i = 0; i < count; ++i)
        addRow(words(1 + 6 * (i % 4)), words(i % 3 == 0 ? 8 : 1));
    const std::unique_ptr<PrintFixedAssets> printout = layout();
    const PrintRecording recording = printout->record();
    const qreal pageHeight = printout->calculatePrintHeight();
    const QList<PageSlice> pages = printout->pages();
    ASSERT_GE(pages.size(), 4);
    EXPECT_EQ(pages.size(), static_cast<qsizetype>(std::ceil(recording.extent() / pageHeight)));
    EXPECT_EQ(printout->size().height(), recording.extent());

    QStringList numbers;
    for (const PrintItem &item : ofKind(recording, PrintItem::Kind::Text)) {
        const auto page = static_cast<qsizetype>(item.box.top() / pageHeight);
        ASSERT_LT(page, pages.size());
        EXPECT_LE(item.box.bottom(), pages.at(page).bottom) << item.text.toStdString();
        if (item.box.center().x() == 16 && item.box.top() >= 60)
            numbers.append(item.text);
    }
    ASSERT_EQ(numbers.size(), count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(numbers.at(i), QString::number(i + 1));

    // No rule crosses a page break; the vertical rules stop at the last line of a page.
    for (const QLineF &rule : verticalRules(recording)) {
        const auto page = std::floor(std::min(rule.y1(), rule.y2()) / pageHeight);
        EXPECT_LE(std::max(rule.y1(), rule.y2()), (page + 1) * pageHeight);
    }
    // A row continued on the next page has no rule at the break, on either side.
    bool continued = false;
    const QList<qreal> rules = horizontalRules(recording);
    for (qsizetype page = 1; page < pages.size(); ++page) {
        const qreal breakDepth = page * pageHeight;
        qreal lastAbove = 0;
        qreal firstBelow = recording.extent();
        for (const PrintItem &item : ofKind(recording, PrintItem::Kind::Text)) {
            if (item.box.top() < breakDepth)
                lastAbove = std::max(lastAbove, item.box.top());
            else
                firstBelow = std::min(firstBelow, item.box.top());
        }
        EXPECT_GT(firstBelow, lastAbove + 14) << "a 15-point gap at page " << page;
        EXPECT_EQ(firstBelow, lastAbove + 14 + 15) << "page " << page;
        const bool ruleAbove = rules.contains(lastAbove + 14);
        const bool ruleBelow = rules.contains(firstBelow);
        EXPECT_EQ(ruleAbove, ruleBelow) << "page " << page;
        continued = continued || !ruleAbove;
    }
    EXPECT_TRUE(continued) << "the fixture breaks at least one row across pages";
    EXPECT_EQ(recording.texts().count("Residual Value"), 1) << "the band prints on the first page only";
}

} // namespace
