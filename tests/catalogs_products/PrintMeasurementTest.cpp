#include "FixedWidthMeasurer.h"
#include "ProductProject.h"
#include "TestFiles.h"

#include <Measurement.h>
#include <PrintMeasurement.h>
#include <PrintRecording.h>
#include <ScriptedPrintRunner.h>

#include <QFile>

#include <cmath>
#include <memory>

namespace {

class PrintMeasurementTest : public ProductProject
{
protected:
    // `count` units "Unit 1" ... laid out with fixed text widths.
    std::unique_ptr<PrintMeasurement> layoutOf(int count)
    {
        m_units.clear();
        QList<const Measurement *> list;
        for (int i = 1; i <= count; ++i) {
            auto unit = std::make_unique<Measurement>();
            unit->setName(QStringLiteral("Unit %1").arg(i));
            unit->setShorthand(QStringLiteral("u%1").arg(i));
            list.append(unit.get());
            m_units.push_back(std::move(unit));
        }
        auto layout = std::make_unique<PrintMeasurement>();
        layout->setTextMeasurer(std::make_shared<FixedWidthMeasurer>());
        layout->setTitle(QStringLiteral("List of Units"));
        layout->setMeasurements(list);
        return layout;
    }

    std::vector<std::unique_ptr<Measurement>> m_units;
};

const PrintItem *textItem(const PrintRecording &recording, const QString &text)
{
    for (const PrintItem &item : recording.items()) {
        if (item.kind == PrintItem::Kind::Text && item.text == text)
            return &item;
    }
    return nullptr;
}

TEST_F(PrintMeasurementTest, OneUnitRowUnderTheBand)
{
    std::unique_ptr<PrintMeasurement> layout = layoutOf(1);
    const PrintRecording recording = layout->record();
    EXPECT_EQ(recording.texts(),
              (QStringList{QStringLiteral("List of Units"), QStringLiteral("#"), QStringLiteral("Name"),
                           QStringLiteral("Short"), QStringLiteral("1"), QStringLiteral("Unit 1"),
                           QStringLiteral("u1")}));
    // The band starts 40 points below the logo, the row 15 below that.
    const qreal logo = layout->delta();
    const PrintItem *name = textItem(recording, QStringLiteral("Unit 1"));
    ASSERT_NE(name, nullptr);
    EXPECT_DOUBLE_EQ(name->box.left(), 35);
    EXPECT_DOUBLE_EQ(name->box.top(), logo + 55);
    const PrintItem *shorthand = textItem(recording, QStringLiteral("u1"));
    EXPECT_DOUBLE_EQ(shorthand->box.center().x(), 472);
    const PrintItem *number = textItem(recording, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(number->box.center().x(), 16);
    const PrintItem *title = textItem(recording, QStringLiteral("List of Units"));
    EXPECT_DOUBLE_EQ(title->box.right(), 523 - 10);
    EXPECT_DOUBLE_EQ(title->box.bottom(), logo + 30);
    EXPECT_EQ(layout->size(), QSizeF(523, 41 + 3 * 14 + logo));
}

TEST_F(PrintMeasurementTest, NoUnitsPrintsTheBandAndAnEmptyFrame)
{
    std::unique_ptr<PrintMeasurement> layout = layoutOf(0);
    const PrintRecording recording = layout->record();
    EXPECT_EQ(recording.texts().size(), 4);
    int fills = 0;
    qreal lowest = 0;
    for (const PrintItem &item : recording.items()) {
        fills += item.kind == PrintItem::Kind::Fill ? 1 : 0;
        lowest = std::max(lowest, item.box.bottom());
    }
    EXPECT_EQ(fills, 1);
    EXPECT_DOUBLE_EQ(lowest, layout->delta() + 55);
    EXPECT_EQ(layout->pageCount(), 1);
}

TEST_F(PrintMeasurementTest, EveryRowLandsWholeOnAPageOverManyPages)
{
    const int count = 150;
    std::unique_ptr<PrintMeasurement> layout = layoutOf(count);
    const PrintRecording recording = layout->record();
    const QList<PageSlice> pages = PrintPager::paginate(recording, layout->calculatePrintHeight());
    const qreal pageHeight = layout->calculatePrintHeight();
    EXPECT_EQ(pages.size(), static_cast<qsizetype>(std::ceil(recording.extent() / pageHeight)));
    EXPECT_GE(pages.size(), 3);
    // More than the height the units alone would take: the gaps after page breaks count too.
    EXPECT_GT(recording.extent(), 41 + (count + 2) * 14.0);
    for (int i = 1; i <= count; ++i) {
        const PrintItem *name = textItem(recording, QStringLiteral("Unit %1").arg(i));
        ASSERT_NE(name, nullptr) << i;
        const qsizetype page = static_cast<qsizetype>(name->box.top() / pageHeight);
        ASSERT_LT(page, pages.size());
        EXPECT_LE(name->box.bottom(), pages.at(page).bottom) << i;
        EXPECT_GE(name->box.top(), pages.at(page).top) << i;
        if (page > 0 && name->box.top() < pages.at(page).top + 14 + 10 + 14) {
            EXPECT_GE(name->box.top(), pages.at(page).top + 10) << "continues below the top, row " << i;
        }
    }
    // The column titles print once.
    EXPECT_EQ(recording.texts().count(QStringLiteral("Short")), 1);
}

TEST_F(PrintMeasurementTest, PrintsToAPdf)
{
    std::unique_ptr<PrintMeasurement> layout = layoutOf(120);
    const QString pdf = m_folder + QStringLiteral("/units.pdf");
    ScriptedPrintRunner runner(pdf);
    EXPECT_TRUE(layout->print());
    EXPECT_TRUE(TestFiles::read(pdf).startsWith("%PDF"));
}

} // namespace
