#include "FixedWidthMeasurer.h"
#include "Letterhead.h"
#include "Params.h"
#include "PrintPager.h"
#include "PrintReport.h"
#include "PrintStatement.h"
#include "ScriptNames.h"
#include "ScriptedAlertPresenter.h"
#include "ScriptedPrintRunner.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <Decimal.h>
#include <Formatting.h>
#include <ReportRow.h>

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// A report layout without a logo, measured in its fonts; pages 752 high.
std::unique_ptr<PrintReport> layoutInFonts(const QList<PrintTableColumn> &columns)
{
    auto layout = std::make_unique<PrintReport>();
    auto params = std::make_unique<Params>();
    params->setPrintCompanyLogo(false);
    layout->setLetterhead(Letterhead(std::move(params), QImage()));
    layout->setColumns(columns);
    return layout;
}

// The same measured without fonts: 5 points a character, 10 a line.
std::unique_ptr<PrintReport> layoutWith(const QList<PrintTableColumn> &columns)
{
    auto layout = layoutInFonts(columns);
    layout->setTextMeasurer(std::make_shared<FixedWidthMeasurer>());
    return layout;
}

const QList<PrintTableColumn> twoColumns{{QStringLiteral("No."), 40, Qt::AlignHCenter, false},
                                         {QStringLiteral("Text"), 100, Qt::AlignLeft, true}};

// "w0 w1 w2 ..." that wraps into `lines` lines of the 100-point column (96 wide: 19 characters).
QString wrappingText(int row, int lines)
{
    QStringList words;
    for (int line = 0; line < lines; ++line)
        words.append(QStringLiteral("r%1line%2xxxxxxxxx").arg(row, 2, 10, QLatin1Char('0')).arg(line));
    return words.join(QLatin1Char(' '));
}

QList<const PrintItem *> textsMatching(const PrintRecording &recording, const QString &pattern)
{
    const QRegularExpression expression(pattern);
    QList<const PrintItem *> found;
    for (const PrintItem &item : recording.items()) {
        if (item.kind == PrintItem::Kind::Text && expression.match(item.text).hasMatch())
            found.append(&item);
    }
    return found;
}

int pageOf(qreal y, qreal pageHeight)
{
    return static_cast<int>(std::floor(y / pageHeight));
}

// No text of the table crosses the end of a page.
void expectNoTextOnABreak(const PrintRecording &recording, qreal pageHeight)
{
    for (const PrintItem &item : recording.items()) {
        if (item.kind != PrintItem::Kind::Text)
            continue;
        EXPECT_EQ(pageOf(item.box.top(), pageHeight), pageOf(item.box.bottom() - 0.01, pageHeight))
            << item.text.toStdString() << " at " << item.box.top();
    }
}

} // namespace

// Fifty rows, some wrapping, over three pages: every row and every wrapped line is printed once,
// in order, none on a page break; the measured bottom is the drawn one, and the pages follow it.
TEST(PrintTable, FiftyRowsCrossPageBreaksAndNothingIsLost)
{
    for (const bool repeatBand : {false, true}) {
        auto layout = layoutWith(twoColumns);
        layout->table().options().repeatBand = repeatBand;
        QList<PrintTableRow> rows;
        for (int row = 0; row < 50; ++row)
            rows.append(PrintTableRow::of({QString::number(row), wrappingText(row, row % 7 == 0 ? 3 : 1)}));
        layout->setRows(rows);
        const PrintRecording recording = layout->record();
        const qreal pageHeight = layout->calculatePrintHeight();

        qreal previous = -1;
        for (int row = 0; row < 50; ++row) {
            const auto number = textsMatching(recording, QStringLiteral("^%1$").arg(row));
            ASSERT_EQ(number.size(), 1) << row;
            EXPECT_GT(number.first()->box.top(), previous) << row;
            previous = number.first()->box.top();
            const auto lines =
                textsMatching(recording, QStringLiteral("^r%1line").arg(row, 2, 10, QLatin1Char('0')));
            EXPECT_EQ(lines.size(), row % 7 == 0 ? 3 : 1) << row;
        }
        expectNoTextOnABreak(recording, pageHeight);
        const qsizetype pages = PrintPager::paginate(recording, pageHeight).size();
        EXPECT_EQ(pages, 2);
        EXPECT_EQ(textsMatching(recording, QStringLiteral("^No\\.$")).size(), repeatBand ? pages : 1);
        EXPECT_EQ(layout->size().height(), layout->table().bottom(layout->delta() + PrintReport::tableGap));
        EXPECT_NEAR(recording.extent(), layout->size().height(), 0.2);
    }
}

// A name prints on its group line as on its item line in a face that has its letters, whatever
// its script (the setup installs faces for them all; one the bold oblique face lacks, Arabic,
// stands upright), and is measured in the font it prints in: right-aligned, it ends at its
// column's edge.
TEST(PrintTable, ANameInAnyScriptPrintsOnItsGroupLine)
{
    auto layout = layoutInFonts({{QStringLiteral("Name"), 200, Qt::AlignLeft, false},
                                 {QStringLiteral("Again"), 200, Qt::AlignRight, false}});
    QList<PrintTableRow> rows;
    for (const ScriptNames::Name &name : ScriptNames::all()) {
        rows.append(PrintTableRow::of({name.text, name.text}, PrintTableRow::Style::Group));
        rows.append(PrintTableRow::of({name.text, name.text}));
    }
    layout->setRows(rows);
    const PrintRecording recording = layout->record();
    const PrintTable &table = layout->table();
    const qreal rightEdge = table.columnLeft(1) + 200 - table.options().rightInset;
    for (const ScriptNames::Name &name : ScriptNames::all()) {
        SCOPED_TRACE(name.text.toStdString());
        int printed = 0;
        for (const PrintItem &item : recording.items()) {
            if (item.kind != PrintItem::Kind::Text || item.text != name.text)
                continue;
            ++printed;
            EXPECT_EQ(ScriptNames::missingGlyphs(item.font, name.text), 0)
                << item.font.toString().toStdString();
            EXPECT_DOUBLE_EQ(item.box.width(), QFontMetricsF(item.font).horizontalAdvance(name.text));
            if (item.box.left() > table.columnLeft(1)) {
                EXPECT_NEAR(item.box.right(), rightEdge, 0.01);
            }
        }
        EXPECT_EQ(printed, 4);
    }
}

namespace {
// Where ink lies across a printed text's box on a page drawn at a dot a point: its leftmost and
// rightmost columns (the box shifted by the page's margins); {-1, -1} when none.
std::pair<int, int> inkColumns(const QImage &page, const QRectF &box)
{
    // The middle third of its height: tall letters of the rows above and below reach into its box.
    const qreal third = box.height() / 3;
    const QRect area = box.translated(36, 45).adjusted(-2, third, 2, -third).toAlignedRect() & page.rect();
    std::pair<int, int> columns{-1, -1};
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor pixel = page.pixelColor(x, y);
            if (std::min({pixel.red(), pixel.green(), pixel.blue()}) < 160) {
                columns.first = columns.first < 0 ? x : columns.first;
                columns.second = x;
                break;
            }
        }
    }
    return columns;
}
} // namespace

// On paper every name shows whole at its row's indentation: a right-to-left name's leading
// spaces stand on its left as everyone else's do, so the tree reads from the print, and an emoji,
// drawn by a colour face, is printed with its name.
TEST(PrintTable, PrintedNamesShowWholeAtTheirIndentation)
{
    const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/names.pdf");
    ScriptedPrintRunner runner(pdf);
    auto layout = layoutInFonts({{QStringLiteral("Name"), 400, Qt::AlignLeft, false}});
    const auto indented = [](const QString &text, int depth) { return QString(3 * depth, u' ') + text; };
    QList<PrintTableRow> rows;
    for (const ScriptNames::Name &name : ScriptNames::all()) {
        for (int depth = 1; depth <= 3; ++depth)
            rows.append(PrintTableRow::of({indented(name.text, depth)}, depth < 3
                                                                            ? PrintTableRow::Style::Group
                                                                            : PrintTableRow::Style::Item));
    }
    layout->setRows(rows);
    const PrintRecording recording = layout->record();
    testing::internal::CaptureStdout();
    ASSERT_TRUE(layout->print());
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(layout->pageCount(), 1);
    const QImage page = QImage::fromData(TestFiles::pdfPagePng(pdf, 72));
    ASSERT_FALSE(page.isNull());
    for (const ScriptNames::Name &name : ScriptNames::all()) {
        SCOPED_TRACE(name.text.toStdString());
        std::optional<qreal> firstOffset;
        for (int depth = 1; depth <= 3; ++depth) {
            const auto item = std::find_if(recording.items().cbegin(), recording.items().cend(),
                                           [&](const PrintItem &printed) {
                                               return printed.kind == PrintItem::Kind::Text &&
                                                      printed.text == indented(name.text, depth);
                                           });
            ASSERT_NE(item, recording.items().cend());
            const auto [left, right] = inkColumns(page, item->box);
            // Where the ink starts past the row's indentation: the name's own first letter, alike
            // at every depth.
            const qreal indentation = QFontMetricsF(item->font).horizontalAdvance(QString(3 * depth, u' '));
            const qreal offset = left - (item->box.left() + 36 + indentation);
            firstOffset = firstOffset.value_or(offset);
            EXPECT_NEAR(offset, *firstOffset, 2.5) << depth;
            // A left-to-right name's ink ends where its last letter does, an emoji included.
            if (!name.text.isRightToLeft()) {
                EXPECT_NEAR(right, item->box.right() + 36, 4) << depth;
            }
        }
    }
}

// A row of five lines that meets the end of a page: kept whole, it starts on the next page;
// otherwise it goes on over the break. A row longer than a whole page is split either way.
TEST(PrintTable, RowTallerThanTheSpaceLeft)
{
    struct Case
    {
        bool keepWhole;
        int lines;
        bool onePage;
    };
    for (const Case &c : {Case{true, 5, true}, Case{false, 5, false}, Case{true, 60, false}}) {
        auto layout = layoutWith(twoColumns);
        layout->table().options().keepRowsWhole = c.keepWhole;
        QList<PrintTableRow> rows;
        // 47 single rows end 5 lines before the first page's end (45 + 15 + 47 x 14 = 718).
        for (int row = 0; row < 47; ++row)
            rows.append(PrintTableRow::of({QString::number(row), QStringLiteral("short")}));
        rows.append(PrintTableRow::of({QStringLiteral("tall"), wrappingText(99, c.lines)}));
        rows.append(PrintTableRow::of({QStringLiteral("after"), QStringLiteral("short")}));
        layout->setRows(rows);
        const PrintRecording recording = layout->record();
        const qreal pageHeight = layout->calculatePrintHeight();
        const auto lines = textsMatching(recording, QStringLiteral("^r99line"));
        ASSERT_EQ(lines.size(), c.lines);
        const bool onePage =
            pageOf(lines.first()->box.top(), pageHeight) == pageOf(lines.last()->box.top(), pageHeight);
        EXPECT_EQ(onePage, c.onePage) << c.keepWhole << c.lines;
        ASSERT_EQ(textsMatching(recording, QStringLiteral("^after$")).size(), 1);
        EXPECT_GT(textsMatching(recording, QStringLiteral("^after$")).first()->box.top(),
                  lines.last()->box.top());
        expectNoTextOnABreak(recording, pageHeight);
    }
}

namespace {
class Line : public StatementRow
{
public:
    Line(bool title, QString name, const char *finish)
        : m_title(title), m_name(std::move(name)), m_finish(finish)
    {}
    bool isTitleRow() const override { return m_title; }
    QVariant valueForIdentifier(const QString &identifier) const override
    {
        if (identifier == QLatin1String("name"))
            return m_name;
        if (identifier == QLatin1String("date"))
            return QDateTime(QDate(2016, 5, 2), QTime(9, 0));
        if (identifier == QLatin1String("finishSaldo"))
            return QVariant::fromValue(Decimal::fromString(QString::fromLatin1(m_finish)));
        return emptyText();
    }

private:
    bool m_title;
    QString m_name;
    const char *m_finish;
};
} // namespace

// Opening and closing lines print without number and date, their name right-aligned and a
// negative saldo in red; documents are numbered from 1 and keep black.
TEST(PrintStatement, OpeningAndClosingLines)
{
    PrintStatement layout;
    layout.setTextMeasurer(std::make_shared<FixedWidthMeasurer>());
    layout.setColumns(
        {ReportColumn::plain(PrintStatement::indexIdentifier(), QStringLiteral("#"), 20),
         ReportColumn::date(QStringLiteral("date"), QStringLiteral("Date"), 65),
         std::move(ReportColumn::plain(QStringLiteral("name"), QStringLiteral("Document"), 155)).wrapped(),
         ReportColumn::amount(QStringLiteral("finishSaldo"), QStringLiteral("Finish Saldo"), 70)});
    layout.setSaldoIdentifiers({QStringLiteral("finishSaldo")});
    const Line opening(true, QStringLiteral("START PERIOD:"), "-5");
    const Line document(false, QStringLiteral("Invoice"), "-7");
    const Line closing(true, QStringLiteral("END PERIOD:"), "3");
    layout.setStatementRows({&opening, &document, &closing});
    const PrintRecording recording = layout.record();

    EXPECT_EQ(textsMatching(recording, QStringLiteral("^\\d+$")).size(), 1);
    EXPECT_EQ(textsMatching(recording, QStringLiteral("^1$")).size(), 1);
    const QString date = Formatting::shortDateText(QDateTime(QDate(2016, 5, 2), QTime(9, 0)));
    EXPECT_EQ(textsMatching(recording, QLatin1Char('^') + QRegularExpression::escape(date) + QLatin1Char('$'))
                  .size(),
              1);
    const auto start = textsMatching(recording, QStringLiteral("^START PERIOD:$"));
    ASSERT_EQ(start.size(), 1);
    EXPECT_DOUBLE_EQ(start.first()->box.right(), 1 + 20 + 65 + 155 - 2);
    EXPECT_EQ(start.first()->color, PrintView::titleColor());
    EXPECT_EQ(textsMatching(recording, QStringLiteral("^-5\\.00$")).first()->color, QColor(Qt::red));
    EXPECT_EQ(textsMatching(recording, QStringLiteral("^-7\\.00$")).first()->color, QColor(Qt::black));
    EXPECT_EQ(textsMatching(recording, QStringLiteral("^3\\.00$")).first()->color, PrintView::titleColor());
}

TEST(PrintReport, EmptyReportRefusesWithItsAlert)
{
    ScriptedAlertPresenter alerts;
    auto layout = layoutWith(twoColumns);
    layout->setRows({});
    EXPECT_FALSE(layout->printOrRefuse(QStringLiteral("Nothing to print")));
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown().first().request.messageText, QStringLiteral("Nothing to print"));
}

// A drawn picture stands below the table, inside the layout's height, and a slice of it moves
// whole to the next page rather than being cut at the break.
TEST(PrintReport, DrawnPictureFollowsTheTableAndIsKeptWhole)
{
    auto layout = layoutWith(twoColumns);
    // Rows until the table ends close enough to the first page's end for the picture to cross it.
    QList<PrintTableRow> rows;
    qreal tableBottom = 0;
    while (tableBottom < 752 - 120) {
        rows.append(PrintTableRow::of({QString::number(rows.size()), QStringLiteral("text")}));
        layout->setRows(rows);
        tableBottom = layout->table().bottom(layout->delta() + PrintReport::tableGap);
    }
    QRectF drawnIn;
    layout->setPictureDrawing(
        [&drawnIn](PrintRecording &recording, const QRectF &area) {
            drawnIn = area;
            QPainterPath disc;
            disc.addEllipse(area.left(), area.top(), 200, 200);
            recording.addShape(disc, Qt::blue);
            recording.addText(QRectF(area.left() + 210, area.top(), 40, 10), Qt::AlignLeft,
                              QStringLiteral("Rent"), QFont(), Qt::black);
        },
        QSizeF(300, 200));
    const PrintRecording recording = layout->record();
    EXPECT_GT(drawnIn.top(), tableBottom);
    ASSERT_GT(drawnIn.bottom(), 752) << "the picture's area crosses the first break";
    EXPECT_EQ(layout->size().height(), drawnIn.bottom());
    EXPECT_EQ(recording.texts().last(), QStringLiteral("Rent"));
    const PrintItem &disc =
        *std::find_if(recording.items().cbegin(), recording.items().cend(),
                      [](const PrintItem &item) { return item.kind == PrintItem::Kind::Shape; });
    bool onOnePage = false;
    for (const PageSlice &page : PrintPager::paginate(recording, 752))
        onOnePage = onOnePage || (disc.box.top() >= page.top && disc.box.bottom() <= page.bottom);
    EXPECT_TRUE(onOnePage);
}

namespace {

// An item as the renderer draws it: what, where, in which font and colour.
QString drawnAs(const PrintItem &item)
{
    const QRectF &box = item.box;
    return QStringLiteral("%1 %2,%3 %4x%5 [%6] %7 %8 %9 %10,%11-%12,%13")
        .arg(static_cast<int>(item.kind))
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height())
        .arg(item.text, item.font.key(), item.color.name(QColor::HexArgb))
        .arg(item.lineWidth)
        .arg(item.line.x1())
        .arg(item.line.y1())
        .arg(item.line.x2())
        .arg(item.line.y2());
}

QStringList drawnOn(const PrintRecording &recording, const PageSlice &page, bool onlyMeeting)
{
    QStringList drawn;
    for (const PrintItem &item : recording.items()) {
        if (!onlyMeeting || page.meets(item.box))
            drawn.append(drawnAs(item));
    }
    return drawn;
}

} // namespace

// A print run lays a long table out once and draws each page's rows only when that page is
// drawn: the layout it pages holds none of the rows' drawing, yet it is cut into the same pages
// and each page draws exactly what the whole recording has on it, in the same order (rows of one
// to five lines and one taller than a page, groups, blank cells, the band once or on every page,
// rows kept whole or not, a picture below the table).
TEST(PrintTable, APrintRunDrawsEachPageAsTheWholeRecordingHasIt)
{
    for (const bool repeatBand : {false, true}) {
        for (const bool keepWhole : {false, true}) {
            auto layout = layoutWith(twoColumns);
            layout->table().options().repeatBand = repeatBand;
            layout->table().options().keepRowsWhole = keepWhole;
            QList<PrintTableRow> rows;
            for (int row = 0; row < 300; ++row) {
                const int lines = row == 150 ? 80 : 1 + row % 5;
                const auto style = row % 17 == 0 ? PrintTableRow::Style::Group : PrintTableRow::Style::Item;
                rows.append(PrintTableRow::of({QString::number(row), wrappingText(row, lines)}, style));
            }
            rows.append(PrintTableRow::of({QString(), QStringLiteral("   ")}));
            rows.append(PrintTableRow::of({QStringLiteral("gap"), QStringLiteral("a    b")}));
            layout->setRows(rows);
            layout->setPictureDrawing(
                [](PrintRecording &recording, const QRectF &area) {
                    recording.addFill(area, Qt::gray);
                    recording.addText(area, Qt::AlignCenter, QStringLiteral("picture"), QFont(), Qt::black);
                },
                QSizeF(200, 100));
            const QString what =
                QStringLiteral("band repeated %1, rows whole %2").arg(repeatBand).arg(keepWhole);

            const PrintRecording whole = layout->record();
            const PrintRecording paged = layout->record(PrintRecording::Mode::Paged);
            EXPECT_TRUE(textsMatching(paged, QStringLiteral("^r\\d+line")).isEmpty()) << what.toStdString();
            EXPECT_EQ(paged.extent(), whole.extent()) << what.toStdString();
            const qreal pageHeight = layout->calculatePrintHeight();
            const QList<PageSlice> pages = PrintPager::paginate(whole, pageHeight);
            const QList<PageSlice> pagedPages = PrintPager::paginate(paged, pageHeight);
            ASSERT_EQ(pagedPages.size(), pages.size()) << what.toStdString();
            ASSERT_GT(pages.size(), 5) << what.toStdString();
            for (qsizetype i = 0; i < pages.size(); ++i) {
                EXPECT_EQ(pagedPages.at(i).top, pages.at(i).top) << what.toStdString() << " page " << i;
                EXPECT_EQ(pagedPages.at(i).bottom, pages.at(i).bottom) << what.toStdString() << " page " << i;
                EXPECT_EQ(drawnOn(paged.onPage(pages.at(i)), pages.at(i), false),
                          drawnOn(whole, pages.at(i), true))
                    << what.toStdString() << " page " << i;
            }
        }
    }
}
