#include "PrintView.h"
#include "FixedWidthMeasurer.h"
#include "Letterhead.h"
#include "Params.h"
#include "ScriptedPrintRunner.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <Connector.h>

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A layout of rows, each one rowHeight high under the title, as report layouts draw them.
class RowsLayout : public PrintView
{
public:
    explicit RowsLayout(int rows, const QSizeF &size = QSizeF(portraitWidth, portraitHeight))
        : PrintView(size), m_rows(rows)
    {}

    void drawContent(PrintRecording &recording) override
    {
        printLogo(recording);
        const qreal top = delta();
        recording.addText(QRectF(0, top, size().width(), 34), Qt::AlignLeft, title(), titleFont(),
                          titleColor());
        for (int row = 0; row < m_rows; ++row) {
            const QRectF cell(10, top + 34 + row * rowHeight, 200, rowHeight);
            recording.addText(cell, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Row %1").arg(row),
                              colDataFont(), Qt::black);
            recording.addLine(QLineF(cell.bottomLeft(), cell.bottomRight()), tableBorderColor(), 0.5);
        }
    }

private:
    int m_rows;
};

QString logoFile(int width, int height)
{
    const QString path = TestEnvironment::freshFolder() + QStringLiteral("/logo.png");
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    image.save(path);
    return path;
}

void useLogo(PrintView &layout, const QString &path, bool print = true)
{
    auto params = std::make_unique<Params>();
    params->setPathToLogo(path);
    params->setPrintCompanyLogo(print);
    layout.setParams(std::move(params));
    layout.setData();
}

TEST(PrintView, FontsColoursAndRowHeight)
{
    PrintView layout;
    EXPECT_EQ(QFontInfo(layout.dataFont()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(layout.dataFont().pixelSize(), 10);
    EXPECT_EQ(layout.invoiceDataFont().pixelSize(), 9);
    EXPECT_EQ(layout.titleFont().pixelSize(), 28);
    EXPECT_TRUE(layout.titleFont().bold());
    EXPECT_TRUE(layout.columnTitleFont().bold());
    EXPECT_EQ(layout.colDataFont().pixelSize(), 8);
    EXPECT_TRUE(layout.colTitleFont().bold());
    EXPECT_EQ(layout.colTitleFont().style(), QFont::StyleOblique);
    EXPECT_EQ(PrintView::rowHeight, 14.0);
    EXPECT_EQ(PrintView::titleColor(), QColor::fromRgbF(0.121f, 0.212f, 0.607f));
    EXPECT_EQ(PrintView::tableBorderColor(), QColor::fromRgbF(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(layout.delta(), 0.0);
    EXPECT_TRUE(layout.logo().isNull());
    EXPECT_TRUE(layout.params().printCompanyLogo());
}

TEST(PrintView, WideLogoIsDrawnAtMostTwoHundredWide)
{
    PrintView layout;
    useLogo(layout, logoFile(400, 100));
    EXPECT_EQ(layout.logoSize(), QSizeF(200, 50));
    EXPECT_EQ(layout.delta(), 52.0);
    PrintRecording recording;
    layout.printLogo(recording);
    ASSERT_EQ(recording.items().size(), 1);
    EXPECT_EQ(recording.items()[0].kind, PrintItem::Kind::Image);
    EXPECT_EQ(recording.items()[0].box, QRectF(1, 0, 200, 50));
}

TEST(PrintView, NarrowLogoKeepsItsSize)
{
    PrintView layout;
    useLogo(layout, logoFile(150, 60));
    EXPECT_EQ(layout.logoSize(), QSizeF(150, 60));
    EXPECT_EQ(layout.delta(), 62.0);
}

TEST(PrintView, NoLogoWhenSwitchedOffOrUnreadable)
{
    PrintView off;
    useLogo(off, logoFile(150, 60), false);
    EXPECT_TRUE(off.logo().isNull());
    EXPECT_EQ(off.delta(), 0.0);
    PrintRecording recording;
    off.printLogo(recording);
    EXPECT_TRUE(recording.items().isEmpty());

    PrintView unreadable;
    useLogo(unreadable, TestEnvironment::freshFolder() + QStringLiteral("/none.png"));
    EXPECT_TRUE(unreadable.logo().isNull());
    EXPECT_EQ(unreadable.delta(), 0.0);
}

TEST(PrintView, SplitsRowsAtBlanks)
{
    PrintView layout;
    layout.setTextMeasurer(std::make_shared<FixedWidthMeasurer>());
    // "alpha " 30, "beta " 25, "gamma " 30: two of them fit in 60.
    EXPECT_EQ(layout.splitRow(QStringLiteral("alpha beta gamma"), 60),
              (QStringList{QStringLiteral("alpha beta "), QStringLiteral("gamma ")}));
    EXPECT_EQ(layout.splitRow(QStringLiteral("Counterparty"), 20),
              QStringList{QStringLiteral("Counterparty ")});
    EXPECT_EQ(layout.splitRow(QStringLiteral("a  b"), 100), QStringList{QStringLiteral("a  b ")});
    EXPECT_EQ(layout.splitRow(QString(), 100).size(), 1);
}

TEST(PrintView, ColumnLinesRuleEveryColumnBoundary)
{
    PrintView layout;
    QPainterPath path;
    layout.addColumnLines(path, {100, 50, 70}, 10, 20, 80, 222);
    QList<qreal> xs;
    for (const QPolygonF &segment : path.toSubpathPolygons()) {
        ASSERT_EQ(segment.size(), 2);
        EXPECT_EQ(segment[0].y(), 20);
        EXPECT_EQ(segment[1].y(), 80);
        xs.append(segment[0].x());
    }
    EXPECT_EQ(xs, (QList<qreal>{10, 111, 161, 232}));
}

TEST(PrintView, PagesFollowTheDrawnExtent)
{
    RowsLayout empty(0);
    EXPECT_EQ(empty.pageCount(), 1);
    const float page = RowsLayout(0).calculatePrintHeight();
    EXPECT_EQ(page, 752.0f); // A4 is 595 x 842 points, less 36 + 36 and 45 + 45
    // 34 points of title, then rows of 14.
    EXPECT_EQ(RowsLayout(static_cast<int>((page - 34) / 14)).pageCount(), 1);
    EXPECT_EQ(RowsLayout(static_cast<int>((1.5 * page - 34) / 14)).pageCount(), 2);
    EXPECT_EQ(RowsLayout(static_cast<int>((3 * page) / 14)).pageCount(), 4);
}

TEST(PrintView, RowsAtAPageBreakMoveWholeToTheNextPage)
{
    RowsLayout layout(120);
    const QList<PageSlice> pages = layout.pages();
    ASSERT_EQ(pages.size(), 3);
    const PrintRecording recording = layout.record();
    for (const PrintItem &item : recording.items()) {
        if (item.kind != PrintItem::Kind::Text)
            continue;
        const bool onOnePage = std::any_of(pages.begin(), pages.end(), [&](const PageSlice &slice) {
            return item.box.top() >= slice.top && item.box.bottom() <= slice.bottom + 1e-6;
        });
        EXPECT_TRUE(onOnePage) << item.text.toStdString();
    }
}

TEST(PrintView, WideLayoutIsScaledToThePrintableWidth)
{
    RowsLayout wide(0, QSizeF(752, 523));
    EXPECT_DOUBLE_EQ(wide.fitScale(), 523.0 / 752);
    EXPECT_NEAR(wide.calculatePrintHeight(), 752.0 * 752 / 523, 0.01);
    EXPECT_EQ(RowsLayout(0).fitScale(), 1.0);
}

TEST(PrintView, RecordsTextsWithFontAndColour)
{
    RowsLayout layout(2);
    layout.setTitle(QStringLiteral("Stock"));
    const PrintRecording recording = layout.record();
    EXPECT_EQ(recording.texts(),
              (QStringList{QStringLiteral("Stock"), QStringLiteral("Row 0"), QStringLiteral("Row 1")}));
    EXPECT_EQ(recording.items()[0].font, layout.titleFont());
    EXPECT_EQ(recording.items()[0].color, PrintView::titleColor());
    EXPECT_EQ(recording.items()[1].box, QRectF(10, 34, 200, 14));
}

TEST(PrintView, PrintsPageByPageIntoAPdf)
{
    const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/rows.pdf");
    ScriptedPrintRunner runner(pdf);
    RowsLayout layout(120);
    layout.setTitle(QStringLiteral("Stock on warehouses"));
    useLogo(layout, logoFile(400, 100));
    testing::internal::CaptureStdout();
    const bool printed = layout.print();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "true\n");
    EXPECT_TRUE(printed);
    EXPECT_EQ(runner.runs(), 1);
    EXPECT_EQ(runner.lastPageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(TestFiles::pdfPages(pdf), layout.pageCount());
}

TEST(PrintView, CancelledRunPrintsNothingAndSaysFalse)
{
    const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/none.pdf");
    ScriptedPrintRunner runner(pdf);
    runner.enqueueAnswer(false);
    RowsLayout layout(3);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(layout.print());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "false\n");
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(PrintView, LandscapeChosenInThePanelNeedsNoScaling)
{
    const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/wide.pdf");
    ScriptedPrintRunner runner(pdf);
    runner.setOrientation(QPageLayout::Landscape);
    RowsLayout wide(60, QSizeF(752, 523));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(wide.print());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(wide.fitScale(), 1.0);
    EXPECT_EQ(wide.calculatePrintHeight(), 595.0f - 90.0f);
    EXPECT_EQ(TestFiles::pdfPages(pdf), 2); // 34 + 60 x 14 = 874 points
}

} // namespace

namespace {

// A project file holding only its parameters row.
class LetterheadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_connector.createDBWithPath(TestEnvironment::freshFolder() + QStringLiteral("/p.pdb")));
        ASSERT_TRUE(m_connector.createTableForObject(Params::staticMetaObject));
    }

    void storeParams(const QString &logoPath, bool printLogo)
    {
        Params params;
        params.setCompanyName(QStringLiteral("Trading House"));
        params.setPathToLogo(logoPath);
        params.setPrintCompanyLogo(printLogo);
        ASSERT_EQ(m_connector.insert(params), 1);
    }

    Connector m_connector;
};

} // namespace

TEST_F(LetterheadTest, ReadsTheParametersRowAndTheLogoItAsksFor)
{
    storeParams(logoFile(300, 40), true);
    const Letterhead letterhead = Letterhead::read(m_connector);
    EXPECT_EQ(letterhead.params().companyName().toStdString(), "Trading House");
    EXPECT_EQ(letterhead.logo().size(), QSize(300, 40));
}

TEST_F(LetterheadTest, NoLogoWhenSwitchedOffAndTheBundlesWhenNoneIsNamed)
{
    storeParams(logoFile(300, 40), false);
    EXPECT_TRUE(Letterhead::read(m_connector).logo().isNull());

    Params unnamed;
    EXPECT_EQ(Letterhead::logoFor(unnamed).size(), QImage(Letterhead::bundleLogoPath()).size());
    EXPECT_FALSE(Letterhead::logoFor(unnamed).isNull());
}

TEST_F(LetterheadTest, AnUnreadableProjectGivesANewProjectsParameters)
{
    m_connector.close();
    const Letterhead letterhead = Letterhead::read(m_connector);
    EXPECT_TRUE(letterhead.params().companyName().isEmpty());
    EXPECT_TRUE(letterhead.params().printCompanyLogo());
    EXPECT_FALSE(letterhead.logo().isNull());
}

TEST_F(LetterheadTest, ALayoutKeepsTheHandedLetterheadThroughSetData)
{
    storeParams(logoFile(400, 100), true);
    PrintView layout;
    layout.setLetterhead(Letterhead::read(m_connector));
    // The layout reads nothing: another logo named now is not loaded.
    layout.params().setPathToLogo(logoFile(150, 60));
    layout.setData();
    EXPECT_EQ(layout.params().companyName().toStdString(), "Trading House");
    EXPECT_EQ(layout.logoSize(), QSizeF(200, 50));
    EXPECT_EQ(layout.delta(), 52.0);

    // Parameters handed alone bring their own logo at setData.
    auto params = std::make_unique<Params>();
    params->setPathToLogo(logoFile(150, 60));
    layout.setParams(std::move(params));
    layout.setData();
    EXPECT_EQ(layout.logoSize(), QSizeF(150, 60));

    layout.setLetterhead(Letterhead(std::make_unique<Params>(), QImage()));
    EXPECT_TRUE(layout.logo().isNull());
    EXPECT_EQ(layout.delta(), 0.0);
}
