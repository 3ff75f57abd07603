#include "PrintPager.h"
#include "PrintRecording.h"

#include <QPainterPath>

#include <gtest/gtest.h>

namespace {

PrintRecording textAt(qreal top, qreal height)
{
    PrintRecording recording;
    recording.addText(QRectF(0, top, 50, height), Qt::AlignLeft, QStringLiteral("x"), QFont(), Qt::black);
    return recording;
}

QList<qreal> tops(const QList<PageSlice> &pages)
{
    QList<qreal> result;
    for (const PageSlice &page : pages)
        result.append(page.top);
    return result;
}

TEST(PrintPager, CountsPagesFromTheDrawnExtent)
{
    struct Case
    {
        qreal extent;
        int pages;
    };
    for (const Case &c :
         {Case{0, 1}, Case{50, 1}, Case{100, 1}, Case{150, 2}, Case{200, 2}, Case{200.5, 3}}) {
        PrintRecording recording;
        recording.addFill(QRectF(0, 0, 10, c.extent), Qt::gray);
        EXPECT_EQ(PrintPager::paginate(recording, 100).size(), c.pages) << c.extent;
    }
}

TEST(PrintPager, TextAcrossABreakStartsTheNextPage)
{
    const QList<PageSlice> pages = PrintPager::paginate(textAt(95, 10), 100);
    EXPECT_EQ(tops(pages), (QList<qreal>{0, 95}));
    EXPECT_EQ(pages[0].bottom, 95);
}

TEST(PrintPager, AShapeAcrossABreakMovesWhole)
{
    PrintRecording recording;
    QPainterPath slice(QPointF(50, 140));
    slice.arcTo(QRectF(0, 90, 100, 100), 90, -120);
    recording.addShape(slice, Qt::blue);
    const QList<PageSlice> pages = PrintPager::paginate(recording, 100);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[1].top, recording.items().first().box.top());
}

TEST(PrintPager, LinesAndFillsContinueAcrossTheBreak)
{
    PrintRecording recording;
    recording.addLine(QLineF(10, 50, 10, 150), Qt::black, 1);
    EXPECT_EQ(tops(PrintPager::paginate(recording, 100)), (QList<qreal>{0, 100}));
}

TEST(PrintPager, TextTallerThanAPageIsCutRatherThanLooping)
{
    EXPECT_EQ(tops(PrintPager::paginate(textAt(0, 250), 100)), (QList<qreal>{0, 100, 200}));
}

} // namespace
