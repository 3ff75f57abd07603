#include "FixedWidthMeasurer.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestPrinting.h"
#include "WithLocale.h"

#include <Account.h>
#include <Contragent.h>
#include <Letterhead.h>
#include <Manager.h>
#include <MoneyDocument.h>
#include <Params.h>
#include <PrintJournal.h>
#include <PrintRecording.h>
#include <ProductDocument.h>
#include <Property.h>
#include <PropertyDocument.h>
#include <ScriptedPrintRunner.h>
#include <Stock.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Texts measured 3 points a character, 10 a line: a wrapped column holds its wrap width / 3
// characters, blanks included: 42 in the comment column (126), 28 in the counterparty's (86),
// so eight words of four letters make a comment line.

// A related record with a name, for a document to adopt.
template <typename Record> Record *named(const QString &name)
{
    auto *record = new Record;
    record->setName(name);
    return record;
}

// The texts of one journal row.
struct Texts
{
    QString contragent = QStringLiteral("Acme");
    QString manager = QStringLiteral("Ann");
    QString comment = QStringLiteral("paid");
    QString from;
    QString to;
};

class PrintJournalTest : public ::testing::Test
{
protected:
    template <typename T> T *add(DocType kind, qint64 number, const Texts &texts = {})
    {
        auto document = std::make_unique<T>();
        document->setDocTypeAndTypeID(kind);
        document->setDocNumber(number);
        document->setInnerDate(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        document->setContragent(named<Contragent>(texts.contragent));
        document->setManager(named<Manager>(texts.manager));
        document->setComment(texts.comment);
        T *raw = document.get();
        m_documents.push_back(std::move(document));
        return raw;
    }

    MoneyDocument *addMoney(qint64 number, const Texts &texts = {})
    {
        auto *document = add<MoneyDocument>(DocType::InnerTransaction, number, texts);
        document->setAccountFrom(named<Account>(texts.from));
        document->setAccountTo(named<Account>(texts.to));
        return document;
    }

    QList<const DocumentModel *> documents() const
    {
        QList<const DocumentModel *> list;
        for (const auto &document : m_documents)
            list.append(document.get());
        return list;
    }

    std::unique_ptr<PrintJournal> layout(const QImage &logo = QImage())
    {
        auto params = std::make_unique<Params>();
        params->setPrintCompanyLogo(!logo.isNull());
        auto journal = std::make_unique<PrintJournal>();
        journal->setTextMeasurer(std::make_shared<FixedWidthMeasurer>(3.0));
        journal->setLetterhead(Letterhead(std::move(params), logo));
        journal->setTitle(QStringLiteral("Documents Journal"));
        journal->insertRows(documents());
        journal->setStart(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
        journal->setFinish(QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
        return journal;
    }

    WithLocale m_locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    std::vector<std::unique_ptr<DocumentModel>> m_documents;
};

QList<PrintItem> itemsOf(const PrintRecording &recording, PrintItem::Kind kind)
{
    QList<PrintItem> items;
    for (const PrintItem &item : recording.items()) {
        if (item.kind == kind)
            items.append(item);
    }
    return items;
}

// The texts drawn as given, trailing blanks of wrapped lines left out.
QList<PrintItem> textsNamed(const PrintRecording &recording, const QString &text)
{
    QList<PrintItem> found;
    for (const PrintItem &item : itemsOf(recording, PrintItem::Kind::Text)) {
        if (item.text.trimmed() == text)
            found.append(item);
    }
    return found;
}

// Distances from the top of the rules that cross the whole table.
QList<qreal> rules(const PrintRecording &recording)
{
    QList<qreal> tops;
    for (const PrintItem &item : itemsOf(recording, PrintItem::Kind::Line)) {
        if (item.line.y1() == item.line.y2() && item.box.left() == 1 && item.box.right() == 751)
            tops.append(item.line.y1());
    }
    return tops;
}

// The vertical rules as (x, top, bottom).
struct Vertical
{
    qreal x, top, bottom;
};

QList<Vertical> verticals(const PrintRecording &recording)
{
    QList<Vertical> found;
    for (const PrintItem &item : itemsOf(recording, PrintItem::Kind::Line)) {
        if (item.line.x1() == item.line.x2())
            found.append({item.line.x1(), item.box.top(), item.box.bottom()});
    }
    return found;
}

QString repeated(const QString &word, int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(word);
    return words.join(QLatin1Char(' '));
}

TEST_F(PrintJournalTest, AnEmptyJournalPrintsTheTitleRowOnOnePage)
{
    std::unique_ptr<PrintJournal> journal = layout();
    EXPECT_DOUBLE_EQ(journal->calculateTableHeight(), 15);
    const PrintRecording recording = journal->record();
    EXPECT_EQ(recording.texts().mid(2), journal->titles());
    EXPECT_EQ(journal->titles(), (QStringList{"Date", "Conf.", "Document", "Sum", "Counterparty", "From",
                                              "To", "Manager", "Comment"}));
    const QList<PrintItem> fills = itemsOf(recording, PrintItem::Kind::Fill);
    ASSERT_EQ(fills.size(), 1);
    EXPECT_EQ(fills.first().box, QRectF(1, 45, 750, 15));
    EXPECT_EQ(rules(recording), (QList<qreal>{45, 60}));
    const QList<Vertical> lines = verticals(recording);
    ASSERT_EQ(lines.size(), 10);
    const qreal xs[] = {1, 47, 87, 237, 297, 387, 467, 547, 622, 751};
    for (int i = 0; i < 10; ++i) {
        EXPECT_DOUBLE_EQ(lines.at(i).x, xs[i]);
        EXPECT_DOUBLE_EQ(lines.at(i).top, 45);
        EXPECT_DOUBLE_EQ(lines.at(i).bottom, 60);
    }
    // The frame covers the drawn title row.
    EXPECT_GE(journal->size().height(), recording.extent());
    EXPECT_EQ(journal->pageCount(), 1);
}

TEST_F(PrintJournalTest, OneLineRowsLieFourteenApartWithTheirCellsInTheirColumns)
{
    for (int number = 1; number <= 10; ++number)
        addMoney(number, {QStringLiteral("Acme"), QStringLiteral("Ann"), QStringLiteral("note%1").arg(number),
                          QStringLiteral("Cash"), QStringLiteral("Bank")})
            ->setConfirmed(number % 2 == 0);
    std::unique_ptr<PrintJournal> journal = layout();
    EXPECT_DOUBLE_EQ(journal->calculateTableHeight(), 165);
    EXPECT_DOUBLE_EQ(journal->size().height(), 205);
    const PrintRecording recording = journal->record();

    QList<qreal> expectedRules{45, 60};
    for (int number = 1; number <= 10; ++number) {
        const qreal top = 60 + (number - 1) * 14.0;
        expectedRules.append(top + 14);
        const QList<PrintItem> comment = textsNamed(recording, QStringLiteral("note%1").arg(number));
        ASSERT_EQ(comment.size(), 1) << number;
        EXPECT_DOUBLE_EQ(comment.first().box.top(), top);
        EXPECT_DOUBLE_EQ(comment.first().box.left(), 624);
    }
    EXPECT_EQ(rules(recording), expectedRules);

    // Where each kind of cell goes: centred, from a left edge, or up to the Sum's right edge.
    EXPECT_DOUBLE_EQ(textsNamed(recording, "Money Document 'Inner Transaction' #1").value(0).box.left(), 89);
    EXPECT_DOUBLE_EQ(textsNamed(recording, "05/03/2026").value(0).box.center().x(), 23.5);
    EXPECT_DOUBLE_EQ(textsNamed(recording, "no").value(0).box.center().x(), 66);
    EXPECT_EQ(textsNamed(recording, "no").size(), 5);
    EXPECT_EQ(textsNamed(recording, "yes").size(), 5);
    EXPECT_DOUBLE_EQ(textsNamed(recording, "0.00").value(0).box.right(), 294);
    EXPECT_DOUBLE_EQ(textsNamed(recording, "Acme").value(0).box.left(), 299);
    EXPECT_DOUBLE_EQ(textsNamed(recording, "Cash").value(0).box.left(), 389);
    EXPECT_DOUBLE_EQ(textsNamed(recording, "Bank").value(0).box.left(), 469);
    EXPECT_DOUBLE_EQ(textsNamed(recording, "Ann").value(0).box.left(), 549);
}

TEST_F(PrintJournalTest, HeadingAndPeriodLineStandRightAlignedUnderTheLogo)
{
    QImage logo(300, 80, QImage::Format_ARGB32);
    logo.fill(Qt::darkCyan);
    addMoney(1);
    std::unique_ptr<PrintJournal> journal = layout(logo);
    // Scaled to 200 wide: 53.33 high, and 2 points under it.
    const qreal delta = journal->delta();
    EXPECT_NEAR(delta, 80 * 200.0 / 300 + 2, 1e-9);
    const PrintRecording recording = journal->record();
    EXPECT_EQ(itemsOf(recording, PrintItem::Kind::Image).size(), 1);
    const PrintItem title = textsNamed(recording, "Documents Journal").value(0);
    EXPECT_DOUBLE_EQ(title.box.right(), 752 - 10);
    EXPECT_DOUBLE_EQ(title.box.bottom(), 30 + delta);
    const QList<PrintItem> period = textsNamed(recording, "Period From: 01/03/2026 To:01/04/2026");
    ASSERT_EQ(period.size(), 1);
    EXPECT_DOUBLE_EQ(period.first().box.right(), 752 - 12);
    EXPECT_DOUBLE_EQ(period.first().box.bottom(), 40 + delta);
    EXPECT_DOUBLE_EQ(rules(recording).value(0), 45 + delta);
    // One line reserves less than the drawn table takes: the frame follows the drawing.
    EXPECT_DOUBLE_EQ(journal->size().height(), 45 + 15 + 14 + delta);
}

TEST_F(PrintJournalTest, AWrappedRowTakesItsLongestColumnAndOneBottomRule)
{
    Texts texts;
    texts.comment = repeated(QStringLiteral("word"), 19);
    texts.contragent = QStringLiteral("Acme Trading Company Limited");
    addMoney(1, texts);
    addMoney(2);
    std::unique_ptr<PrintJournal> journal = layout();
    EXPECT_DOUBLE_EQ(journal->calculateTableHeight(), (1 + 3 + 1) * 15.0);
    const PrintRecording recording = journal->record();
    const QList<PrintItem> words = textsNamed(recording, repeated(QStringLiteral("word"), 8));
    ASSERT_EQ(words.size(), 2);
    EXPECT_DOUBLE_EQ(words.at(0).box.top(), 60);
    EXPECT_DOUBLE_EQ(words.at(1).box.top(), 74);
    EXPECT_DOUBLE_EQ(textsNamed(recording, "word word word").value(0).box.top(), 88);
    EXPECT_DOUBLE_EQ(textsNamed(recording, "Acme Trading Company").value(0).box.top(), 60);
    const PrintItem limited = textsNamed(recording, "Limited").value(0);
    EXPECT_DOUBLE_EQ(limited.box.top(), 74);
    EXPECT_DOUBLE_EQ(limited.box.left(), 299);
    // The one-line cells stand on the row's first line only.
    EXPECT_EQ(textsNamed(recording, "Ann").size(), 2);
    EXPECT_DOUBLE_EQ(textsNamed(recording, "Ann").value(1).box.top(), 102);
    EXPECT_EQ(rules(recording), (QList<qreal>{45, 60, 102, 116}));
}

TEST_F(PrintJournalTest, EachFamilyFillsItsColumnsFromItsOwnRecord)
{
    Texts texts;
    texts.from = QStringLiteral("Till");
    texts.to = QStringLiteral("Bank");
    MoneyDocument *money = addMoney(7, texts);
    money->setInnerDocSum(Decimal::fromString(QStringLiteral("1000000.25")));
    money->setConfirmed(true);

    ProductDocument *product = add<ProductDocument>(DocType::MoveProduct, 8);
    product->setStockFrom(named<Stock>(QStringLiteral("North")));
    product->setStockTo(named<Stock>(QStringLiteral("South")));
    product->setInnerDocSum(Decimal::fromString(QStringLiteral("-3.5")));

    PropertyDocument *property = add<PropertyDocument>(DocType::BuyProperty, 9);
    property->setProperty(named<Property>(QStringLiteral("Van")));
    property->setInnerDate(QDateTime());

    std::unique_ptr<PrintJournal> journal = layout();
    const PrintRecording recording = journal->record();
    auto row = [&](int index) {
        QStringList cells;
        for (const PrintItem &item : itemsOf(recording, PrintItem::Kind::Text)) {
            if (item.box.top() == 60 + index * 14.0)
                cells.append(item.text.trimmed());
        }
        return cells;
    };
    EXPECT_EQ(row(0), (QStringList{"05/03/2026", "yes", "Money Document 'Inner Transaction' #7",
                                   "1 000 000.25", "Acme", "Till", "Bank", "Ann", "paid"}));
    EXPECT_EQ(row(1), (QStringList{"05/03/2026", "no", "Product Document 'Move Products' #8", "-3.50", "Acme",
                                   "North", "South", "Ann", "paid"}));
    // A document with no date prints an empty Date cell; a fixed asset has no source or target.
    EXPECT_EQ(row(2), (QStringList{"no", "Property Document 'Buy Property' #9 (Van)", "0.00", "Acme", "Ann",
                                   "paid"}));
    EXPECT_DOUBLE_EQ(textsNamed(recording, "-3.50").value(0).box.right(), 294);
}

// Rows of three lines run over several pages: every line of every row lands inside one page,
// a page ends where the next line would not fit, rows broken by a page go on without a rule
// above their continuation, and each page's column rules cover that page's part of the table.
TEST_F(PrintJournalTest, RowsGoOnOverPagesWithNoneLost)
{
    const int count = 90;
    auto tag = [](int number, char line) {
        return QStringLiteral("c%1").arg(number, 2, 10, QLatin1Char('0')) + QLatin1Char(line);
    };
    const QString words = repeated(QStringLiteral("word"), 7);
    for (int number = 1; number <= count; ++number) {
        Texts texts;
        texts.comment =
            QStringList{tag(number, 'a'), words, tag(number, 'b'), words, tag(number, 'c')}.join(' ');
        addMoney(number, texts);
    }
    std::unique_ptr<PrintJournal> journal = layout();
    const PrintRecording recording = journal->record();
    const qreal pageHeight = journal->calculatePrintHeight();
    const QList<PageSlice> pages = PrintPager::paginate(recording, pageHeight);
    ASSERT_GE(pages.size(), 3);
    EXPECT_EQ(pages.size(), static_cast<qsizetype>(std::ceil(recording.extent() / pageHeight)));
    EXPECT_GE(journal->size().height(), recording.extent());

    auto pageOf = [&](const PrintItem &item) {
        for (qsizetype page = 0; page < pages.size(); ++page) {
            if (item.box.top() >= pages.at(page).top && item.box.bottom() <= pages.at(page).bottom)
                return page;
        }
        return qsizetype(-1);
    };
    const QList<qreal> ruleTops = rules(recording);
    int brokenRows = 0;
    for (int number = 1; number <= count; ++number) {
        QList<PrintItem> lines;
        for (char line : {'a', 'b', 'c'}) {
            const QString text = line == 'c' ? tag(number, line) : tag(number, line) + ' ' + words;
            const QList<PrintItem> found = textsNamed(recording, text);
            ASSERT_EQ(found.size(), 1) << text.toStdString();
            ASSERT_GE(pageOf(found.first()), 0) << text.toStdString();
            lines.append(found.first());
        }
        EXPECT_TRUE(ruleTops.contains(lines.at(2).box.top() + 14)) << number;
        for (int line = 1; line < 3; ++line) {
            const qreal step = lines.at(line).box.top() - lines.at(line - 1).box.top();
            if (pageOf(lines.at(line)) == pageOf(lines.at(line - 1))) {
                EXPECT_DOUBLE_EQ(step, 14) << number;
                EXPECT_FALSE(ruleTops.contains(lines.at(line).box.top())) << number;
                continue;
            }
            // Broken by a page: 15 more, and no rule above the continued line.
            ++brokenRows;
            EXPECT_GE(step, 14 + 15) << number;
            EXPECT_LE(step, 14 + 17) << number;
            EXPECT_FALSE(ruleTops.contains(lines.at(line).box.top())) << number;
        }
    }
    EXPECT_GT(brokenRows, 0);
    // Every page's column rules stay on that page; the title band is drawn once.
    for (const Vertical &line : verticals(recording)) {
        bool onOnePage = false;
        for (const PageSlice &page : pages)
            onOnePage = onOnePage || (line.top >= page.top && line.bottom <= page.bottom + 1e-3);
        EXPECT_TRUE(onOnePage) << line.x << " " << line.top << " " << line.bottom;
    }
    EXPECT_EQ(itemsOf(recording, PrintItem::Kind::Fill).size(), 1);
    EXPECT_EQ(recording.texts().count(QStringLiteral("Counterparty")), 1);
}

// A logo whose height puts the first page's last row 15 points or less above the break, so that
// the next page's table would begin on the break itself: its top rule, column rules and
// first texts must stay off the page before.
TEST_F(PrintJournalTest, TheNextPageBeginsClearOfTheBreak)
{
    const qreal pageHeight = PrintJournal().calculatePrintHeight();
    const int rowsBefore = static_cast<int>(std::floor((pageHeight - 78) / 14));
    const int logoHeight = static_cast<int>(std::ceil(pageHeight - 75 - 14.0 * rowsBefore)) - 2;
    for (int number = 1; number <= rowsBefore + 5; ++number)
        addMoney(number);
    QImage logo(100, logoHeight, QImage::Format_ARGB32);
    logo.fill(Qt::darkCyan);
    std::unique_ptr<PrintJournal> journal = layout(logo);
    const qreal lastRowEnd = journal->delta() + 60 + 14.0 * rowsBefore;
    ASSERT_GE(lastRowEnd, pageHeight - 15);
    ASSERT_LT(lastRowEnd, pageHeight - 14);

    const PrintRecording recording = journal->record();
    ASSERT_EQ(journal->pageCount(), 2);
    qreal nextTop = recording.extent();
    for (const PrintItem &item : recording.items()) {
        if (item.box.top() >= pageHeight - 1e-3)
            nextTop = std::min(nextTop, item.box.top());
    }
    EXPECT_GT(nextTop, pageHeight + 1);
    EXPECT_LE(nextTop, pageHeight + 15);
    const PrintItem next =
        textsNamed(recording, QStringLiteral("Money Document 'Inner Transaction' #%1").arg(rowsBefore + 1))
            .value(0);
    EXPECT_DOUBLE_EQ(next.box.top(), nextTop);
    EXPECT_TRUE(rules(recording).contains(nextTop));
}

TEST_F(PrintJournalTest, PrintsEveryPageToAPdfInEitherOrientation)
{
    for (int number = 1; number <= 60; ++number)
        addMoney(number);
    for (QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        std::unique_ptr<PrintJournal> journal = layout();
        const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/journal.pdf");
        ScriptedPrintRunner runner(pdf);
        runner.setOrientation(orientation);
        EXPECT_TRUE(journal->print());
        EXPECT_TRUE(TestFiles::read(pdf).startsWith("%PDF")) << orientation;
    }
}

} // namespace
