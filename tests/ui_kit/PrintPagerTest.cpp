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

TEST(PrintPager, ABreakMovesAboveEveryItemItWouldCutInTurn)
{
    struct Case
    {
        QList<QRectF> texts;
        qreal secondPage;
    };
    const Case cases[] = {
        {{QRectF(0, 60, 10, 45), QRectF(20, 40, 10, 30)}, 40}, // the first move lands inside the second
        {{QRectF(20, 40, 10, 30), QRectF(0, 60, 10, 45)}, 40}, // whatever order they were drawn in
        {{QRectF(0, 60, 10, 45), QRectF(20, 40, 10, 10)}, 60}, // one ending above the move stays
        {{QRectF(0, 0, 10, 150), QRectF(20, 90, 10, 20)}, 90}, // one starting the page is cut, not moved
    };
    for (const Case &c : cases) {
        PrintRecording recording;
        for (const QRectF &box : c.texts)
            recording.addText(box, Qt::AlignLeft, QStringLiteral("x"), QFont(), Qt::black);
        const QList<PageSlice> pages = PrintPager::paginate(recording, 100);
        ASSERT_GE(pages.size(), 2);
        EXPECT_EQ(pages[1].top, c.secondPage) << c.texts.first().top();
    }
}

TEST(PrintPager, TextTallerThanAPageIsCutRatherThanLooping)
{
    EXPECT_EQ(tops(PrintPager::paginate(textAt(0, 250), 100)), (QList<qreal>{0, 100, 200}));
}

} // namespace
