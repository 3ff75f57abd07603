#include <DateField.h>
#include <EditorTestSupport.h>
#include <PeriodBar.h>
#include <WithLocale.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A click on the middle of the n-th character of a date field's shown text.
void clickAt(QDateTimeEdit &field, int character)
{
    auto *text = field.findChild<QLineEdit *>();
    const QString shown = text->text();
    const QFontMetrics metrics(text->font());
    const int x = metrics.horizontalAdvance(shown.left(character)) +
                  metrics.horizontalAdvance(shown.at(character)) / 2 + text->textMargins().left() + 2;
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x, text->height() / 2));
}

// A field between two others in a shown window, holding 15.03.2026 10:30.
class DateFieldTest : public testing::Test
{
protected:
    void SetUp() override
    {
        before = new QLineEdit(&window);
        field = new DateField(&window);
        after = new QLineEdit(&window);
        field->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
        field->setDateTime(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
        field->setGeometry(0, 30, 220, 26);
        after->move(0, 60);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QLineEdit *text() const { return field->findChild<QLineEdit *>(); }

    QWidget window;
    QLineEdit *before = nullptr;
    DateField *field = nullptr;
    QLineEdit *after = nullptr;
};

} // namespace

// A click into a section and digits typed replace it, as the user means them.
TEST_F(DateFieldTest, DigitsTypedAfterAClickReplaceTheSection)
{
    struct Case
    {
        int character; // where the click falls
        QString typed;
        QDateTime result;
    };
    const Case cases[] = {
        {1, "01", QDateTime(QDate(2026, 3, 1), QTime(10, 30))},   // the day
        {4, "12", QDateTime(QDate(2026, 12, 15), QTime(10, 30))}, // the month
        {8, "2025", QDateTime(QDate(2025, 3, 15), QTime(10, 30))},
        {12, "08", QDateTime(QDate(2026, 3, 15), QTime(8, 30))},
    };
    for (const Case &c : cases) {
        field->setDateTime(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
        after->setFocus();
        clickAt(*field, c.character);
        QTest::keyClicks(field, c.typed);
        EXPECT_EQ(field->dateTime(), c.result) << c.character;
    }
}

// One Tab stop for the whole field; the arrows go from section to section.
TEST_F(DateFieldTest, TabPassesTheFieldAtOnceAndArrowsMoveBetweenSections)
{
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    QTest::keyClick(after, Qt::Key_Backtab);
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_Backtab);
    EXPECT_TRUE(before->hasFocus());

    field->setFocus();
    field->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(field, Qt::Key_Right);
    EXPECT_EQ(text()->selectedText(), QStringLiteral("03"));
    QTest::keyClick(field, Qt::Key_Right);
    QTest::keyClick(field, Qt::Key_Right);
    QTest::keyClick(field, Qt::Key_Right);
    QTest::keyClick(field, Qt::Key_Right); // past the last section it stays
    EXPECT_EQ(text()->selectedText(), QStringLiteral("30"));
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClicks(field, QStringLiteral("09"));
    EXPECT_EQ(field->time(), QTime(9, 30));
}

// The report's period is typed as the user reads it: a day after a click, the end after one Tab.
TEST(PeriodBar, TakesTypedDates)
{
    PeriodBar bar;
    bar.resize(700, 60);
    bar.setPeriod({QDateTime(QDate(2026, 3, 15), QTime(0, 0)), QDateTime(QDate(2026, 3, 20), QTime(0, 0)),
                   bar.clock()});
    for (QDateTimeEdit *field : {bar.dateFrom(), bar.dateTo()})
        field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    bar.show();
    QApplication::setActiveWindow(&bar);
    clickAt(*bar.dateFrom(), 1);
    QTest::keyClicks(bar.dateFrom(), QStringLiteral("01"));
    QTest::keyClick(bar.dateFrom(), Qt::Key_Tab);
    ASSERT_TRUE(bar.dateTo()->hasFocus());
    QTest::keyClicks(bar.dateTo(), QStringLiteral("31"));
    EXPECT_EQ(bar.dateFrom()->date(), QDate(2026, 3, 1));
    EXPECT_EQ(bar.dateTo()->date(), QDate(2026, 3, 31));
}

// Where the month is shown by name ("30 Dec 2026"), its number typed as digits sets it, as in a
// month shown in digits: a day past the new month's end becomes its last day, a complete month
// goes on to the year, and a lone "1" waits for a second digit.
TEST_F(DateFieldTest, DigitsTypedIntoAMonthShownByNameSetTheMonth)
{
    struct Case
    {
        QString typed;
        QDate result;
        QString selected; // the section selected afterwards
    };
    const Case cases[] = {
        {"11", QDate(2026, 11, 30), "2026"}, {"2", QDate(2026, 2, 28), "2026"},
        {"05", QDate(2026, 5, 30), "2026"},  {"1", QDate(2026, 1, 30), "Jan"},
        {"13", QDate(2026, 3, 30), "2026"},  {"12", QDate(2026, 12, 30), "2026"},
    };
    field->setDisplayFormat(QStringLiteral("d MMM yyyy"));
    for (const Case &c : cases) {
        field->setDate(QDate(2026, 12, 30));
        after->setFocus();
        clickAt(*field, 0); // the day, then Right to the month
        QTest::keyClick(field, Qt::Key_Right);
        ASSERT_EQ(text()->selectedText(), QStringLiteral("Dec"));
        QTest::keyClicks(field, c.typed);
        EXPECT_EQ(field->date(), c.result) << c.typed.toStdString();
        EXPECT_EQ(text()->selectedText(), c.selected) << c.typed.toStdString();
    }
    // A lone "1" left by Right is January; the digits typed next are the year's.
    field->setDate(QDate(2026, 12, 30));
    clickAt(*field, 3);
    QTest::keyClicks(field, QStringLiteral("1"));
    QTest::keyClick(field, Qt::Key_Right);
    QTest::keyClicks(field, QStringLiteral("2027"));
    EXPECT_EQ(field->date(), QDate(2027, 1, 30));
}

// The report's period in a locale that names its months: the month is typed as digits.
TEST(PeriodBar, TakesTypedMonthDigitsWhereMonthsAreShownByName)
{
    const WithLocale named(QLocale::c());
    PeriodBar bar;
    bar.resize(700, 60);
    bar.setPeriod({QDateTime(QDate(2026, 12, 1), QTime(0, 0)), QDateTime(QDate(2026, 12, 30), QTime(0, 0)),
                   bar.clock()});
    ASSERT_TRUE(bar.dateTo()->displayFormat().contains(QStringLiteral("MMM")))
        << bar.dateTo()->displayFormat().toStdString();
    bar.show();
    QApplication::setActiveWindow(&bar);
    clickAt(*bar.dateTo(), 0);
    QTest::keyClick(bar.dateTo(), Qt::Key_Right);
    QTest::keyClicks(bar.dateTo(), QStringLiteral("11"));
    EXPECT_EQ(bar.dateTo()->date(), QDate(2026, 11, 30));
}

// Digits that complete a section go on to the next one; a Right pressed then goes there, not past
// it: "01", Right, "11" is the first of November, the year left alone, whether the month is shown
// by name or in digits. Two Rights reach the year, a Left goes back.
TEST_F(DateFieldTest, RightAfterDigitsThatWentOnStaysOnTheNextSection)
{
    const struct
    {
        QString format;
        QList<QString> keys; // digits typed, or "<" and ">" for Left and Right
        QDate result;
    } cases[] = {
        {"d MMM yyyy", {"01", ">", "11"}, QDate(2026, 11, 1)},
        {"d MMM yyyy", {"4", ">", "11"}, QDate(2026, 11, 4)},
        {"d MMM yyyy", {"01", ">", ">", "2027"}, QDate(2027, 12, 1)},
        {"d MMM yyyy", {"01", "<", "09"}, QDate(2026, 12, 9)},
        {"d MMM yyyy", {">", "11", ">", "2027"}, QDate(2027, 11, 30)},
        {"dd.MM.yyyy", {"01", ">", "11"}, QDate(2026, 11, 1)},
        {"dd.MM.yyyy", {"01", ">", "11", ">", "2027"}, QDate(2027, 11, 1)},
    };
    for (const auto &c : cases) {
        const std::string trace = (c.format + QLatin1Char(' ') + c.keys.join(QLatin1Char(' '))).toStdString();
        field->setDisplayFormat(c.format);
        field->setDate(QDate(2026, 12, 30));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab); // onto the day
        ASSERT_TRUE(field->hasFocus()) << trace;
        ASSERT_EQ(text()->selectedText(), QStringLiteral("30")) << trace;
        for (const QString &key : c.keys) {
            if (key == QLatin1String(">") || key == QLatin1String("<"))
                QTest::keyClick(field, key == QLatin1String(">") ? Qt::Key_Right : Qt::Key_Left);
            else
                QTest::keyClicks(field, key);
        }
        EXPECT_EQ(field->date(), c.result) << trace << " shows " << text()->text().toStdString();
    }
}

// The report's From typed as the locale writes a date: the separator typed after digits that went
// on by themselves stays in the field, one typed after a lone digit goes on to the next section;
// the To is left alone.
TEST(PeriodBar, TakesADateTypedWithTheLocalesSeparators)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct
    {
        QLocale locale;
        QString typed;
    } cases[] = {
        {german, "01.11.26"},
        {german, "1.11.26"},
        {QLocale(QLocale::Russian, QLocale::Russia), "01.11.2026"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "11/1/26"},
    };
    for (const auto &c : cases) {
        const std::string trace = (c.locale.name() + QLatin1Char(' ') + c.typed).toStdString();
        const WithLocale inLocale(c.locale);
        PeriodBar bar;
        bar.resize(700, 60);
        bar.setPeriod({QDateTime(QDate(2026, 3, 15), QTime(0, 0)), QDateTime(QDate(2026, 3, 20), QTime(0, 0)),
                       bar.clock()});
        bar.show();
        QApplication::setActiveWindow(&bar);
        bar.dateFrom()->setFocus(Qt::TabFocusReason);
        EditorTestSupport::typeKeys(c.typed);
        EXPECT_TRUE(bar.dateFrom()->hasFocus()) << trace;
        EXPECT_EQ(bar.dateFrom()->date(), QDate(2026, 11, 1))
            << trace << " shows " << bar.dateFrom()->text().toStdString();
        EXPECT_EQ(bar.dateTo()->date(), QDate(2026, 3, 20)) << trace;
    }
}
