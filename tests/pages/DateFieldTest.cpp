#include <DateField.h>
#include <EditorTestSupport.h>
#include <KeyboardTyping.h>
#include <NumberField.h>
#include <PeriodBar.h>
#include <ScriptedAlertPresenter.h>
#include <StrictDateReader.h>
#include <WithLocale.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <utility>

namespace {

// A click on the middle of the n-th character of a date field's shown text.
void clickAt(DateField &field, int character)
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
    field->setCurrentSection(DateSections::Kind::Day);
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
    for (DateField *field : {bar.dateFrom(), bar.dateTo()})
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
// month shown in digits: a complete month goes on to the year, a lone "1" waits for a second digit,
// and a number that is no month ("13") is refused when the typing ends, the value as it was.
TEST_F(DateFieldTest, DigitsTypedIntoAMonthShownByNameSetTheMonth)
{
    struct Case
    {
        QString typed;
        QDate result;
        QString selected; // the section selected afterwards
    };
    const Case cases[] = {
        {"11", QDate(2026, 11, 30), "2026"}, {"2", QDate(2026, 12, 30), "2026"},
        {"05", QDate(2026, 5, 30), "2026"},  {"1", QDate(2026, 1, 30), "Jan"},
        {"12", QDate(2026, 12, 30), "2026"},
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
    field->setDate(QDate(2026, 12, 30));
    clickAt(*field, 3);
    QTest::keyClicks(field, QStringLiteral("13"));
    EXPECT_FALSE(field->takePendingEdit());
    // The one run typed since the value was set: the refusal quotes it.
    EXPECT_EQ(field->refusal().toStdString(), "\"13\" is not a date: there is no month 13.");
    EXPECT_EQ(field->date(), QDate(2026, 12, 30));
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

namespace {

// The bar over 15-20 March 2026, shown, its From entered as Tab enters it.
void enterFromOfMarch(PeriodBar &bar)
{
    bar.resize(700, 60);
    bar.setPeriod({QDateTime(QDate(2026, 3, 15), QTime(0, 0)), QDateTime(QDate(2026, 3, 20), QTime(0, 0)),
                   bar.clock()});
    bar.show();
    QApplication::setActiveWindow(&bar);
    bar.dateFrom()->setFocus(Qt::TabFocusReason);
}

} // namespace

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
        enterFromOfMarch(bar);
        EditorTestSupport::typeKeys(c.typed);
        EXPECT_TRUE(bar.dateFrom()->hasFocus()) << trace;
        EXPECT_EQ(bar.dateFrom()->date(), QDate(2026, 11, 1))
            << trace << " shows " << bar.dateFrom()->text().toStdString();
        EXPECT_EQ(bar.dateTo()->date(), QDate(2026, 3, 20)) << trace;
    }
}

namespace {

// A field made in a locale, with the locale's short format (date and time, or the date alone as
// the report bars show it), between two others; it holds 15 March 2026 10:30:12, the seconds hidden
// (a date alone typed holds the day's first moment).
class LocaleDateField
{
public:
    enum class Shows { DateAndTime, Date };

    explicit LocaleDateField(const QLocale &locale, Shows shows = Shows::DateAndTime) : m_locale(locale)
    {
        before = new QLineEdit(&window);
        field = new DateField(&window);
        after = new QLineEdit(&window);
        if (shows == Shows::Date)
            field->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
        field->setDateTime(held);
        field->setGeometry(0, 30, 260, 26);
        after->move(0, 60);
        window.show();
        QApplication::setActiveWindow(&window);
        // A tip an earlier field left is no word of this one.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel"))
                widget->hide();
        }
    }

    // The words the field shows in a tip now, without marking itself; "" where it shows none.
    static QString said() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }
    // The refusal the field is marked with, or else the last words it said while the keys came.
    QString words() const { return field->isRefused() ? field->refusal() : heard; }

    // Tab into the field, the keys (text, or "<", ">", "Home", "End", "Up", "Down", "Ctrl+A",
    // "Ctrl+V" for those keys), Tab out.
    void type(const QList<QString> &keys)
    {
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(field->hasFocus());
        press(keys);
        QTest::keyClick(field, Qt::Key_Tab);
        ASSERT_TRUE(after->hasFocus());
    }

    void press(const QList<QString> &keys)
    {
        const QMap<QString, Qt::Key> named{{"<", Qt::Key_Left},    {">", Qt::Key_Right},
                                           {"Home", Qt::Key_Home}, {"End", Qt::Key_End},
                                           {"Up", Qt::Key_Up},     {"Down", Qt::Key_Down}};
        for (const QString &key : keys) {
            if (key == QLatin1String("Ctrl+A") || key == QLatin1String("Ctrl+V"))
                QTest::keyClick(field, key.back() == QLatin1Char('A') ? Qt::Key_A : Qt::Key_V,
                                Qt::ControlModifier);
            else if (named.contains(key))
                QTest::keyClick(field, named.value(key));
            else
                QTest::keyClicks(field, key);
            if (!said().isEmpty())
                heard = said();
        }
    }

    QLineEdit *text() const { return field->findChild<QLineEdit *>(); }

    const QDateTime held{QDate(2026, 3, 15), QTime(10, 30, 12)};
    const WithLocale m_locale;
    QWidget window;
    QLineEdit *before = nullptr;
    DateField *field = nullptr;
    QLineEdit *after = nullptr;
    QString heard;
};

const QLocale german(QLocale::German, QLocale::Germany);
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale russian(QLocale::Russian, QLocale::Russia);

std::string traceOf(const QLocale &locale, const QList<QString> &keys)
{
    return (locale.name() + QLatin1Char(' ') + keys.join(QLatin1Char(' '))).toStdString();
}

// Keys typed into a new field of a locale, and the moment they must leave in it.
struct TypedCase
{
    QLocale locale;
    LocaleDateField::Shows shows;
    QList<QString> keys;
    QDateTime result;
};

// Types each case into a field of its own, checks the moment, then what the test checks besides.
template <class Check> void typeEach(std::initializer_list<TypedCase> cases, Check checkAlso)
{
    for (const TypedCase &c : cases) {
        const std::string trace = traceOf(c.locale, c.keys);
        LocaleDateField date(c.locale, c.shows);
        date.type(c.keys);
        // The wall time: where the clocks repeat midnight (Havana, 1 November 2026) a day is its
        // first midnight, which a QDateTime made of the day and 00:00 need not be.
        EXPECT_EQ(std::pair(date.field->date(), date.field->time()),
                  std::pair(c.result.date(), c.result.time()))
            << trace << " shows " << date.text()->text().toStdString();
        checkAlso(c, date, trace);
    }
}

void expectTaken(const TypedCase &, const LocaleDateField &date, const std::string &trace)
{
    EXPECT_FALSE(date.field->isRefused()) << trace << " " << date.field->refusal().toStdString();
}

} // namespace

// A year is typed with two digits or four, with the locale's separators or digits only: without
// separators, a date with more digits than one with a two-digit year holds has a four-digit year.
// What the user typed has no seconds, whatever the field held.
TEST(DateFieldTyping, TakesAYearOfTwoOrFourDigits)
{
    using Shows = LocaleDateField::Shows;
    typeEach(
        {
            {german, Shows::DateAndTime, {"14.12.2026 10:00"}, QDateTime(QDate(2026, 12, 14), QTime(10, 0))},
            {german, Shows::DateAndTime, {"14.12.26 10:00"}, QDateTime(QDate(2026, 12, 14), QTime(10, 0))},
            {german, Shows::DateAndTime, {"141220261000"}, QDateTime(QDate(2026, 12, 14), QTime(10, 0))},
            {german, Shows::DateAndTime, {"1412261000"}, QDateTime(QDate(2026, 12, 14), QTime(10, 0))},
            {german, Shows::DateAndTime, {"1.3.2027 9:05"}, QDateTime(QDate(2027, 3, 1), QTime(9, 5))},
            {german, Shows::DateAndTime, {">", ">", "2027"}, QDateTime(QDate(2027, 3, 15), QTime(10, 30))},
            {english,
             Shows::DateAndTime,
             {"12/15/2026 9:05 AM"},
             QDateTime(QDate(2026, 12, 15), QTime(9, 5))},
            {english, Shows::DateAndTime, {"121520260905"}, QDateTime(QDate(2026, 12, 15), QTime(9, 5))},
            {english, Shows::DateAndTime, {"1215260905"}, QDateTime(QDate(2026, 12, 15), QTime(9, 5))},
            {english, Shows::DateAndTime, {"12/15/26 9:05 PM"}, QDateTime(QDate(2026, 12, 15), QTime(21, 5))},
            {russian, Shows::DateAndTime, {"14.12.2026 10:00"}, QDateTime(QDate(2026, 12, 14), QTime(10, 0))},
            {russian, Shows::DateAndTime, {"14.12.26 10:00"}, QDateTime(QDate(2026, 12, 14), QTime(10, 0))},
            {german, Shows::Date, {"01.11.2026"}, QDateTime(QDate(2026, 11, 1), QTime(0, 0))},
            {german, Shows::Date, {"01112026"}, QDateTime(QDate(2026, 11, 1), QTime(0, 0))},
            {german, Shows::Date, {"011126"}, QDateTime(QDate(2026, 11, 1), QTime(0, 0))},
            {english, Shows::Date, {"11/1/2026"}, QDateTime(QDate(2026, 11, 1), QTime(0, 0))},
            {russian, Shows::Date, {"01.11.26"}, QDateTime(QDate(2026, 11, 1), QTime(0, 0))},
        },
        [](const TypedCase &c, const LocaleDateField &date, const std::string &trace) {
            // Leaving keeps the text as typed ("1.3.2027" stays): it reads as the value it holds.
            const StrictDateReader reader(c.locale, date.field->displayFormat());
            const QList<StrictDateReader::Reading> read = reader.read(date.text()->text(), {2026});
            const bool held = std::any_of(read.begin(), read.end(), [&](const StrictDateReader::Reading &r) {
                return r.date == c.result.date() &&
                       (reader.showsTime() ? r.time && *r.time == c.result.time() : !r.time);
            });
            EXPECT_TRUE(held) << trace << " shows " << date.text()->text().toStdString();
        });
}

// A day, month or time that does not exist is refused in words when the typing ends: the field
// keeps what was typed, marked, and its value stays; a date typed over it mends it.
TEST(DateFieldTyping, RefusesADateThatDoesNotExist)
{
    using Shows = LocaleDateField::Shows;
    const struct
    {
        QLocale locale;
        Shows shows;
        QList<QString> keys;
        QString shown;
        QString reason;
    } cases[] = {
        {english, Shows::DateAndTime, {"2/31/26 9:05 AM"}, "2/31/26 9:05 AM", "February 2026 has no day 31"},
        {english, Shows::Date, {"4/31/26"}, "4/31/26", "April 2026 has no day 31"},
        {english, Shows::Date, {"2/29/2027"}, "2/29/2027", "February 2027 has no day 29"},
        {english, Shows::DateAndTime, {"13/1/26"}, "13/1/26 10:30 AM", "there is no month 13"},
        {german, Shows::DateAndTime, {">", ">", ">", "25:70"}, "15.03.26 25:70", "there is no hour 25"},
        {german, Shows::DateAndTime, {"End", "70"}, "15.03.26 10:70", "there is no minute 70"},
        {german, Shows::Date, {"31.04.26"}, "31.04.26", "April 2026 has no day 31"},
        {german, Shows::DateAndTime, {"31.04.2026 25:70"}, "31.04.2026 25:70", "April 2026 has no day 31"},
        {german, Shows::Date, {"1.1.202"}, "1.1.202", "a year has two or four digits"},
    };
    for (const auto &c : cases) {
        const std::string trace = traceOf(c.locale, c.keys);
        LocaleDateField date(c.locale, c.shows);
        date.type(c.keys);
        EXPECT_EQ(date.field->dateTime(), date.held) << trace;
        EXPECT_EQ(date.text()->text(), c.shown) << trace;
        EXPECT_TRUE(date.text()->toolTip().contains(c.reason))
            << trace << " says " << date.text()->toolTip().toStdString();
        // It quotes what was typed.
        EXPECT_TRUE(date.text()->toolTip().contains(QLatin1Char('"') + c.keys.last() + QLatin1Char('"')))
            << trace << " says " << date.text()->toolTip().toStdString();
        EXPECT_EQ(date.text()->palette().color(QPalette::Text), NumberField::refusedTextColor()) << trace;

        date.type({c.shows == Shows::Date ? c.locale.toString(QDate(2026, 4, 30), QLocale::ShortFormat)
                                          : c.locale.toString(QDateTime(QDate(2026, 4, 30), QTime(9, 5)),
                                                              QLocale::ShortFormat)});
        EXPECT_EQ(date.field->date(), QDate(2026, 4, 30)) << trace;
        EXPECT_TRUE(date.text()->toolTip().isEmpty()) << trace;
        EXPECT_NE(date.text()->palette().color(QPalette::Text), NumberField::refusedTextColor()) << trace;
    }
}

// A time the user sets, typed or stepped, has the seconds the field shows: none.
TEST(DateFieldTyping, ATimeSetByTheUserHasNoHiddenSeconds)
{
    for (const QLocale &locale : {german, english}) {
        LocaleDateField typed(locale);
        typed.type({">", ">", ">", ">", "45"});
        EXPECT_EQ(typed.field->dateTime(), QDateTime(QDate(2026, 3, 15), QTime(10, 45)))
            << locale.name().toStdString();

        LocaleDateField stepped(locale);
        stepped.field->setFocus(Qt::TabFocusReason);
        stepped.press({">", ">", ">", ">", "Up"});
        EXPECT_EQ(stepped.field->dateTime(), QDateTime(QDate(2026, 3, 15), QTime(10, 31)))
            << locale.name().toStdString();
    }
}

// Shift+Tab enters on the first section as Tab does, Home and End select the first and the last,
// and "a" and "p" set AM and PM wherever they are typed.
TEST(DateFieldTyping, SmallerKeys)
{
    for (const QLocale &locale : {german, english}) {
        const std::string trace = locale.name().toStdString();
        LocaleDateField date(locale);
        const QStringList sections =
            date.text()->text().split(QRegularExpression(QStringLiteral("[^0-9A-Za-z]+")));
        date.after->setFocus();
        QTest::keyClick(date.after, Qt::Key_Backtab);
        ASSERT_TRUE(date.field->hasFocus()) << trace;
        EXPECT_EQ(date.text()->selectedText(), sections.first()) << trace;
        date.press({"End"});
        EXPECT_EQ(date.text()->selectedText(), sections.last()) << trace;
        date.press({"Home", "12"});
        EXPECT_EQ(date.field->date(), locale == german ? QDate(2026, 3, 12) : QDate(2026, 12, 15)) << trace;
    }
    LocaleDateField date(english);
    date.type({"End", "p"});
    EXPECT_EQ(date.field->time(), QTime(22, 30)) << date.text()->text().toStdString();
    date.type({"End", "a"});
    EXPECT_EQ(date.field->time(), QTime(10, 30));
    date.type({"3/1/26 7:15p"});
    EXPECT_EQ(date.field->dateTime(), QDateTime(QDate(2026, 3, 1), QTime(19, 15)));
}

// The report's From typed with its full year is that year; one that does not exist is refused by
// Apply (the button or Return), naming the field, and the report keeps the period it had.
TEST(PeriodBar, ApplyTakesAFourDigitYearAndRefusesADateThatDoesNotExist)
{
    const struct
    {
        QLocale locale;
        QString typed;
        QDate from; // invalid: refused
        QString reason;
    } cases[] = {
        {german, "01.11.2026", QDate(2026, 11, 1), {}},
        {english, "11/1/2026", QDate(2026, 11, 1), {}},
        {german, "31.04.26", QDate(), "From: \"31.04.26\" is not a date: April 2026 has no day 31."},
        {english, "4/31/26", QDate(), "From: \"4/31/26\" is not a date: April 2026 has no day 31."},
    };
    for (const auto &c : cases) {
        for (const bool byReturn : {false, true}) {
            const std::string trace = (c.locale.name() + QLatin1Char(' ') + c.typed).toStdString();
            const WithLocale inLocale(c.locale);
            ScriptedAlertPresenter alerts;
            PeriodBar bar;
            bar.resize(700, 60);
            bar.setPeriod({QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                           QDateTime(QDate(2026, 12, 31), QTime(0, 0)), bar.clock()});
            const QSignalSpy applied(&bar, &PeriodBar::applyRequested);
            bar.show();
            QApplication::setActiveWindow(&bar);
            bar.dateFrom()->setFocus(Qt::TabFocusReason);
            EditorTestSupport::typeKeys(c.typed);
            if (byReturn)
                QTest::keyClick(bar.dateFrom(), Qt::Key_Return);
            else
                bar.applyButton()->click();
            if (c.from.isValid()) {
                EXPECT_EQ(applied.count(), 1) << trace;
                EXPECT_EQ(bar.period().from().date(), c.from) << trace;
                EXPECT_TRUE(alerts.shown().isEmpty()) << trace;
                continue;
            }
            EXPECT_EQ(applied.count(), 0) << trace;
            EXPECT_EQ(bar.period().from().date(), QDate(2026, 3, 1)) << trace;
            ASSERT_EQ(alerts.shown().size(), 1) << trace;
            EXPECT_EQ(alerts.shown().at(0).request.messageText, "The report was not built.") << trace;
            EXPECT_EQ(alerts.shown().at(0).request.informativeText, c.reason) << trace;
        }
    }
}

// Up and Down step the section shown selected, also after a date was typed (the AM/PM or the
// minute it ended on, never the section the typing began in); keys typed after Ctrl+A type the
// whole date anew from its first section, wherever the selection was.
TEST(DateFieldTyping, KeysActOnTheSectionShownSelected)
{
    using Shows = LocaleDateField::Shows;
    typeEach(
        {
            {english,
             Shows::DateAndTime,
             {"11/30/26 11:59 PM", "Down"},
             QDateTime(QDate(2026, 11, 30), QTime(11, 59))},
            {english,
             Shows::DateAndTime,
             {"11/30/26 11:59 PM", "<", "Down"},
             QDateTime(QDate(2026, 11, 30), QTime(23, 58))},
            {german,
             Shows::DateAndTime,
             {"30.11.26 11:59", "Down"},
             QDateTime(QDate(2026, 11, 30), QTime(11, 58))},
            {russian,
             Shows::DateAndTime,
             {"30.11.2026 11:58", "Up"},
             QDateTime(QDate(2026, 11, 30), QTime(11, 59))},
            {german, Shows::Date, {"30.11.26", "Up"}, QDateTime(QDate(2027, 11, 30), QTime(0, 0))},
            {english,
             Shows::DateAndTime,
             {"11/10/26 9:05 AM", "Ctrl+A", "11/12/26 10:30 AM"},
             QDateTime(QDate(2026, 11, 12), QTime(10, 30))},
            {english,
             Shows::DateAndTime,
             {">", ">", "Ctrl+A", "11/10/26 9:05 AM"},
             QDateTime(QDate(2026, 11, 10), QTime(9, 5))},
            {german,
             Shows::DateAndTime,
             {"End", "Ctrl+A", "14.12.2026 9:05"},
             QDateTime(QDate(2026, 12, 14), QTime(9, 5))},
            {russian,
             Shows::Date,
             {"01.11.2026", "Ctrl+A", "02.12.2026"},
             QDateTime(QDate(2026, 12, 2), QTime(0, 0))},
        },
        expectTaken);
}

// Digits alone are read by their number: eight a date with a four-digit year, the time kept as
// shown; six one with a two-digit year; ten and twelve the same followed by the time. A date refused
// quotes what was typed.
TEST(DateFieldTyping, DigitsAloneAreReadByTheirNumber)
{
    using Shows = LocaleDateField::Shows;
    const QTime held(10, 30);
    const struct
    {
        QLocale locale;
        QString typed;
        QDateTime result;
    } cases[] = {
        {german, "15122023", QDateTime(QDate(2023, 12, 15), held)},
        {german, "15122026", QDateTime(QDate(2026, 12, 15), held)},
        {russian, "15122023", QDateTime(QDate(2023, 12, 15), held)},
        {russian, "151223", QDateTime(QDate(2023, 12, 15), held)},
        {english, "11102026", QDateTime(QDate(2026, 11, 10), held)},
        {english, "111026", QDateTime(QDate(2026, 11, 10), held)},
        {german, "1512260905", QDateTime(QDate(2026, 12, 15), QTime(9, 5))},
        {russian, "151220230905", QDateTime(QDate(2023, 12, 15), QTime(9, 5))},
    };
    for (const auto &c : cases) {
        const std::string trace = traceOf(c.locale, {c.typed});
        LocaleDateField date(c.locale, Shows::DateAndTime);
        date.type({c.typed});
        EXPECT_EQ(date.field->dateTime(), c.result)
            << trace << " shows " << date.text()->text().toStdString();
        EXPECT_FALSE(date.field->isRefused()) << trace << " " << date.field->refusal().toStdString();
    }

    const struct
    {
        QLocale locale;
        QString typed;
        QString reason;
    } refused[] = {
        {german, "31042026", "\"31042026\" is not a date: April 2026 has no day 31."},
        {russian, "31042026", "\"31042026\" is not a date: апрель 2026 has no day 31."},
        {english, "04312026", "\"04312026\" is not a date: April 2026 has no day 31."},
        {german, "15132026", "\"15132026\" is not a date: there is no month 13."},
    };
    for (const auto &c : refused) {
        const std::string trace = traceOf(c.locale, {c.typed});
        LocaleDateField date(c.locale, Shows::DateAndTime);
        date.type({c.typed});
        EXPECT_EQ(date.field->dateTime(), date.held) << trace;
        EXPECT_EQ(date.field->refusal().toStdString(), c.reason.toStdString()) << trace;
    }
}

// A pasted text is read as typed text is, from the section selected (the first after Tab or
// Ctrl+A): taken, or refused in words (marked where the text shows what was pasted, said where it
// still shows the date it holds); "2026-12-15" is that date in every locale.
TEST(DateFieldTyping, APastedDateIsReadAsATypedOne)
{
    using Shows = LocaleDateField::Shows;
    const struct
    {
        QLocale locale;
        Shows shows;
        QString pasted;
        QDateTime result; // invalid: refused
        QString reason;
    } cases[] = {
        {german,
         Shows::DateAndTime,
         "31.02.26 09:05",
         {},
         "\"31.02.26 09:05\" is not a date: Februar 2026 has no day 31."},
        {english, Shows::Date, "4/31/26", {}, "\"4/31/26\" is not a date: April 2026 has no day 31."},
        {german, Shows::DateAndTime, "14.12.2031 09:05", QDateTime(QDate(2031, 12, 14), QTime(9, 5)), {}},
        {english, Shows::DateAndTime, "12/14/2031 9:05 PM", QDateTime(QDate(2031, 12, 14), QTime(21, 5)), {}},
        {russian, Shows::Date, "14.12.2031", QDateTime(QDate(2031, 12, 14), QTime(0, 0)), {}},
        {german, Shows::DateAndTime, "2026-12-15", QDateTime(QDate(2026, 12, 15), QTime(10, 30)), {}},
        {english, Shows::DateAndTime, "2026-12-15 21:05", QDateTime(QDate(2026, 12, 15), QTime(21, 5)), {}},
        {russian,
         Shows::DateAndTime,
         "2026-12-15T09:05:33",
         {},
         "\"2026-12-15T09:05:33\" is not a time: this field takes no seconds."},
        {english, Shows::Date, "2026-12-15", QDateTime(QDate(2026, 12, 15), QTime(0, 0)), {}},
        {german, Shows::Date, "2026-02-30", {}, "\"2026-02-30\" is not a date: Februar 2026 has no day 30."},
        {german, Shows::DateAndTime, "morgen", {}, "\"morgen\" is not a date."},
    };
    for (const auto &c : cases) {
        const std::string trace = traceOf(c.locale, {c.pasted});
        LocaleDateField date(c.locale, c.shows);
        QGuiApplication::clipboard()->setText(c.pasted);
        date.type({"Ctrl+V"});
        const QDateTime result =
            c.result.isValid()
                ? c.result
                : (c.shows == Shows::Date ? date.held : QDateTime(date.held.date(), QTime(10, 30, 12)));
        EXPECT_EQ(date.field->dateTime(), result) << trace << " shows " << date.text()->text().toStdString();
        EXPECT_EQ(date.words().toStdString(), c.reason.toStdString()) << trace;
    }
}

// A pasted word that fits the section selected is taken there: no digits are needed for it.
TEST(DateFieldTyping, APastedWordFitsTheSectionSelected)
{
    using Shows = LocaleDateField::Shows;
    const struct
    {
        QLocale locale;
        Shows shows;
        QList<QString> keys;
        QString pasted;
        QDateTime result;
    } cases[] = {
        {english, Shows::DateAndTime, {"End"}, "PM", QDateTime(QDate(2026, 3, 15), QTime(22, 30))},
        {QLocale::c(), Shows::Date, {">"}, "Dec", QDateTime(QDate(2026, 12, 15), QTime(0, 0))},
    };
    for (const auto &c : cases) {
        const std::string trace = traceOf(c.locale, c.keys + QList<QString>{c.pasted});
        LocaleDateField date(c.locale, c.shows);
        QGuiApplication::clipboard()->setText(c.pasted);
        date.type(c.keys + QList<QString>{"Ctrl+V"});
        EXPECT_EQ(date.field->dateTime(), c.result)
            << trace << " shows " << date.text()->text().toStdString();
        EXPECT_FALSE(date.field->isRefused()) << trace << ": " << date.field->refusal().toStdString();
    }
}

// Paste from the context menu is read as Ctrl+V is.
TEST(DateFieldTyping, TheContextMenusPasteIsReadAsTyped)
{
    LocaleDateField menu(german);
    menu.field->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->setText(QStringLiteral("31.04.26 09:05"));
    QTimer::singleShot(0, [] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        const QList<QAction *> actions = popup->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
            return action->text().endsWith(
                QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText));
        });
        ASSERT_NE(paste, actions.end());
        (*paste)->trigger();
        popup->close();
    });
    QContextMenuEvent opened(QContextMenuEvent::Keyboard, QPoint(5, 5),
                             menu.field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(menu.field, &opened);
    EXPECT_EQ(menu.field->refusal().toStdString(),
              "\"31.04.26 09:05\" is not a date: April 2026 has no day 31.");
    EXPECT_EQ(menu.field->dateTime(), menu.held);

    // The text field takes no drops: none comes around the reader.
    EXPECT_FALSE(menu.text()->acceptDrops());
    EXPECT_FALSE(menu.field->acceptDrops());
}

// A paste of nothing, or of a text that is neither a date nor a part of the section selected,
// changes nothing: the text, the value and the typing in progress stay (a digit typed before it
// and one after are one section's), the field is not marked refused (Up and Down still step it),
// and the refusal is said once, in a tip, never kept as the field's own.
TEST(DateFieldTyping, APasteOfNoDateChangesNothingAndSaysWhy)
{
    const QTime heldTime(10, 30, 12);
    const struct
    {
        QLocale locale;
        QList<QString> before; // after Tab
        QString pasted;
        QList<QString> after;
        QTime result;
        QString said; // how the words begin
    } cases[] = {
        {english, {"End", "<"}, "", {}, heldTime, "There is no text to paste."},
        {english, {"End", "<"}, "hello", {}, heldTime, "\"hello\" is not a date."},
        {english, {"End", "<", "4"}, "", {"7"}, QTime(10, 47), "There is no text to paste."},
        {english, {"End", "<", "4"}, "hello", {"7"}, QTime(10, 47), "\"hello\" is not a date."},
        {german, {"End"}, "", {}, heldTime, "There is no text to paste."},
        {german, {"End", "1"}, "hello", {"5"}, QTime(10, 15), "\"hello\" is not a date."},
        {german, {}, "hello", {}, heldTime, "\"hello\" is not a date."},
        {german, {"Ctrl+A"}, "", {}, heldTime, "There is no text to paste."},
        {german, {"End"}, "2027/03/01", {}, heldTime, "\"2027/03/01\" is not a date: "},
        {german, {"End", "4"}, "12.15", {}, QTime(10, 4), "\"12.15\" is not a date: it has no year."},
    };
    for (const auto &c : cases) {
        const std::string trace =
            traceOf(c.locale, c.before + QList<QString>{"paste \"" + c.pasted + "\""} + c.after);
        LocaleDateField date(c.locale);
        QGuiApplication::clipboard()->setText(c.pasted);
        date.before->setFocus();
        QTest::keyClick(date.before, Qt::Key_Tab);
        date.press(c.before);
        const QString shown = date.text()->text();
        const QDateTime held = date.field->dateTime();
        date.press({"Ctrl+V"});
        EXPECT_EQ(date.text()->text(), shown) << trace;
        EXPECT_EQ(date.field->dateTime(), held) << trace;
        EXPECT_FALSE(date.field->isRefused()) << trace << ": " << date.field->refusal().toStdString();
        EXPECT_TRUE(LocaleDateField::said().startsWith(c.said))
            << trace << " said \"" << LocaleDateField::said().toStdString() << "\"";
        EXPECT_TRUE(date.text()->toolTip().isEmpty() && date.field->toolTip().isEmpty()) << trace;
        date.press(c.after);
        QTest::keyClick(date.field, Qt::Key_Tab);
        EXPECT_EQ(date.field->dateTime(), QDateTime(date.held.date(), c.result))
            << trace << " shows " << date.text()->text().toStdString();
        EXPECT_FALSE(date.field->isRefused()) << trace << ": " << date.field->refusal().toStdString();
        // A step still moves the section selected.
        QTest::keyClick(date.after, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(date.field->hasFocus()) << trace;
        const QDateTime left = date.field->dateTime();
        date.press({"Up"});
        EXPECT_NE(date.field->dateTime(), left) << trace << " shows " << date.text()->text().toStdString();
    }
}

// A whole date pasted is read as the same keys typed over the whole text are, wherever the cursor
// stood: a comma after the year, a month's name, a narrow no-break space before the AM/PM word, a
// year of two or four digits. Each is first typed over the whole text, then pasted over it and
// after a click on the last section.
TEST(DateFieldTyping, AWholeDatePastedIsReadAsTheSameKeysTyped)
{
    const QDate day(2026, 12, 15);
    const QTime held(10, 30);
    const QTime afternoon(14, 30);
    const struct
    {
        QLocale locale;
        QString text;
        QDateTime result;
    } cases[] = {
        {english, "12/15/2026, 2:30 PM", {day, afternoon}},
        {english, "12/15/2026, 2:30\u202FPM", {day, afternoon}},
        {english, "12/15/26, 2:30 PM", {day, afternoon}},
        {english, "Dec 15, 2026, 2:30 PM", {day, afternoon}},
        {english, "December 15, 26 2:30 pm", {day, afternoon}},
        {english, "Dec 15, 2026", {day, held}},
        {QLocale(QStringLiteral("en_GB")), "15 Dec 2026, 14:30", {day, afternoon}},
        {QLocale(QStringLiteral("en_GB")), "15/12/26, 14:30", {day, afternoon}},
        {german, "15.12.2026, 14:30", {day, afternoon}},
        {german, "15. Dezember 2026, 14:30", {day, afternoon}},
        {german, "15 Dez 26 14:30", {day, afternoon}},
        {QLocale(QStringLiteral("fr_FR")), "15 décembre 2026, 14:30", {day, afternoon}},
        {russian, "15.12.2026, 14:30", {day, afternoon}},
        {QLocale(QStringLiteral("es_MX")), "15/12/26, 2:30 p. m.", {day, afternoon}},
    };
    for (const auto &c : cases) {
        const std::string trace = traceOf(c.locale, {c.text});
        LocaleDateField typed(c.locale);
        typed.before->setFocus();
        QTest::keyClick(typed.before, Qt::Key_Tab);
        typed.press({"Ctrl+A"});
        KeyboardTyping().type(c.text);
        QTest::keyClick(typed.field, Qt::Key_Tab);
        EXPECT_EQ(typed.field->dateTime(), c.result)
            << trace << " typed: shows " << typed.text()->text().toStdString() << ", "
            << typed.field->refusal().toStdString();
        for (const QString from : {"Ctrl+A", "End"}) {
            LocaleDateField pasted(c.locale);
            QGuiApplication::clipboard()->setText(c.text);
            pasted.type({from, "Ctrl+V"});
            EXPECT_EQ(pasted.field->dateTime(), typed.field->dateTime())
                << trace << " pasted after " << from.toStdString() << ": shows "
                << pasted.text()->text().toStdString() << ", " << pasted.words().toStdString();
            EXPECT_FALSE(pasted.field->isRefused()) << trace << " after " << from.toStdString();
        }
    }
}

// A time written as people write it where the field writes it otherwise: "9h05" in French,
// "9.05" in Swedish; the hour's "h" ends the hour as any punctuation does.
TEST(DateFieldTyping, TakesATimeWrittenWithAnHOrADot)
{
    const struct
    {
        QLocale locale;
        QString typed;
    } cases[] = {
        {QLocale(QLocale::French, QLocale::France), "14/12/2026 9h05"},
        {QLocale(QLocale::French, QLocale::Canada), "2026-12-14 9h05"},
        {QLocale(QLocale::Swedish, QLocale::Sweden), "2026-12-14 9.05"},
        {german, "14.12.26 9.05"},
    };
    for (const auto &c : cases) {
        const std::string trace = traceOf(c.locale, {c.typed});
        LocaleDateField date(c.locale);
        date.type({c.typed});
        EXPECT_EQ(date.field->dateTime(), QDateTime(QDate(2026, 12, 14), QTime(9, 5)))
            << trace << " shows " << date.text()->text().toStdString() << " "
            << date.field->refusal().toStdString();
    }
}

namespace {

// A key as a keyboard sends it: pressed with the modifiers held, then released.
void strike(QWidget *to, int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(to, &release);
}

// A key that writes nothing alone: pressed and released, its own modifier held.
void alone(QWidget *to, int key, Qt::KeyboardModifiers modifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifier);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(to, &release);
}

// Types a text; the characters in `shifted` with a Shift press before them, as the layout has it.
void typeOnLayout(QWidget *to, const QString &text, const QString &shifted)
{
    for (const QChar c : text) {
        const bool shift = shifted.contains(c);
        if (shift) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
            QApplication::sendEvent(to, &press);
        }
        strike(to, c.toUpper().unicode(), QString(c), shift ? Qt::ShiftModifier : Qt::NoModifier);
        if (shift) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
            QApplication::sendEvent(to, &release);
        }
    }
}

} // namespace

// A key that writes nothing (Shift before a shifted character, Ctrl, Alt or AltGr alone, a dead key)
// leaves the typing as it was: the US colon, a French keyboard's shifted digits.
TEST(DateFieldKeys, AKeyThatWritesNothingLeavesTheTypingAsItWas)
{
    const struct
    {
        QLocale locale;
        QString typed;
        QString shifted;
        QDateTime result;
    } cases[] = {
        {english, "12/15/26 10:05 PM", ":PM", QDateTime(QDate(2026, 12, 15), QTime(22, 5))},
        {english, "11/5/26 11:45 AM", ":AM", QDateTime(QDate(2026, 11, 5), QTime(11, 45))},
        {QLocale(QLocale::French, QLocale::France), "15/12/2026 14:30", "0123456789/",
         QDateTime(QDate(2026, 12, 15), QTime(14, 30))},
    };
    for (const auto &c : cases) {
        const std::string trace = traceOf(c.locale, {c.typed});
        LocaleDateField date(c.locale);
        date.field->setFocus(Qt::TabFocusReason);
        typeOnLayout(date.field, c.typed, c.shifted);
        EXPECT_TRUE(date.field->hasFocus()) << trace;
        QTest::keyClick(date.field, Qt::Key_Tab);
        EXPECT_EQ(date.field->dateTime(), c.result)
            << trace << " shows " << date.text()->text().toStdString();
    }

    LocaleDateField date(german);
    date.field->setFocus(Qt::TabFocusReason);
    const QList<std::pair<int, Qt::KeyboardModifiers>> between = {
        {Qt::Key_Control, Qt::ControlModifier},   {Qt::Key_Alt, Qt::AltModifier},
        {Qt::Key_AltGr, Qt::GroupSwitchModifier}, {Qt::Key_Meta, Qt::MetaModifier},
        {Qt::Key_CapsLock, Qt::NoModifier},       {Qt::Key_Dead_Acute, Qt::NoModifier}};
    const QString typed = QStringLiteral("15.12.26 14:30");
    for (qsizetype i = 0; i < typed.size(); ++i) {
        strike(date.field, typed.at(i).unicode(), typed.mid(i, 1));
        const auto &[key, modifier] = between.at(i % between.size());
        alone(date.field, key, modifier);
    }
    QTest::keyClick(date.field, Qt::Key_Tab);
    EXPECT_EQ(date.field->dateTime(), QDateTime(QDate(2026, 12, 15), QTime(14, 30)))
        << date.text()->text().toStdString() << " " << date.field->refusal().toStdString();
}

// A direction mark typed as a key (AltGr on a Persian or Arabic keyboard) stays in the journal's
// From: the focus stays, the To is left alone.
TEST(DateFieldKeys, ADirectionMarkTypedWithAltGrStaysInTheField)
{
    const QLocale arabic(QLocale::Arabic, QLocale::SaudiArabia);
    const WithLocale inLocale(arabic);
    PeriodBar bar;
    enterFromOfMarch(bar);
    for (const QString &key : {QStringLiteral("١"), QStringLiteral("٥"), QStringLiteral("\u200f"),
                               QStringLiteral("١"), QStringLiteral("١")})
        strike(bar.dateFrom(), key == QStringLiteral("\u200f") ? Qt::Key_unknown : Qt::Key_1, key,
               key == QStringLiteral("\u200f") ? Qt::GroupSwitchModifier : Qt::NoModifier);
    EXPECT_TRUE(bar.dateFrom()->hasFocus());
    QTest::keyClick(bar.dateFrom(), Qt::Key_Tab);
    EXPECT_EQ(bar.dateFrom()->date(), QDate(2026, 11, 15)) << bar.dateFrom()->text().toStdString();
    EXPECT_EQ(bar.dateTo()->date(), QDate(2026, 3, 20));
}

// Text an input method commits (Korean, Japanese) is typed text; what it composes is not yet.
TEST(DateFieldKeys, AnInputMethodsTextIsTyped)
{
    const struct
    {
        QLocale locale;
        QString before; // typed as keys
        QString composed;
        QString committed;
        QString after;
        QDateTime result;
    } cases[] = {
        {QLocale(QLocale::Korean, QLocale::SouthKorea), "26. 12. 15. ", "오", "오후", "2:30",
         QDateTime(QDate(2026, 12, 15), QTime(14, 30))},
        {QLocale(QLocale::Japanese, QLocale::Japan), "2026/12/15 ", "ごご", "午後", "2:30",
         QDateTime(QDate(2026, 12, 15), QTime(14, 30))},
    };
    for (const auto &c : cases) {
        const std::string trace = traceOf(c.locale, {c.before, c.committed, c.after});
        LocaleDateField date(c.locale);
        date.field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(date.field, c.before);
        QInputMethodEvent composing(c.composed, {});
        QApplication::sendEvent(date.field, &composing);
        QInputMethodEvent committing;
        committing.setCommitString(c.committed);
        QApplication::sendEvent(date.field, &committing);
        QTest::keyClicks(date.field, c.after);
        QTest::keyClick(date.field, Qt::Key_Tab);
        EXPECT_EQ(date.field->dateTime(), c.result) << trace << " shows " << date.text()->text().toStdString()
                                                    << " " << date.field->refusal().toStdString();
    }
}

// Ctrl+A then Backspace empties every section; what is typed next begins at the first, and a field
// left empty keeps its value.
TEST(DateFieldKeys, CtrlAThenBackspaceClearsTheWholeDate)
{
    LocaleDateField date(german);
    date.field->setFocus(Qt::TabFocusReason);
    date.press({"End", "Ctrl+A"});
    QTest::keyClick(date.field, Qt::Key_Backspace);
    EXPECT_EQ(date.text()->text(), QStringLiteral(".. :"));
    date.press({"15.12.26 14:30"});
    QTest::keyClick(date.field, Qt::Key_Tab);
    EXPECT_EQ(date.field->dateTime(), QDateTime(QDate(2026, 12, 15), QTime(14, 30)));

    // Left empty, the field stays empty and refused, and holds its date.
    LocaleDateField left(german);
    left.field->setFocus(Qt::TabFocusReason);
    left.press({"Ctrl+A"});
    QTest::keyClick(left.field, Qt::Key_Delete);
    QTest::keyClick(left.field, Qt::Key_Tab);
    EXPECT_EQ(left.text()->text(), QStringLiteral(".. :"));
    EXPECT_TRUE(left.field->isRefused());
    EXPECT_EQ(left.field->dateTime(), left.held);
}
