#include "Formatting.h"
#include "TableModel.h"
#include "WithLocale.h"

#include "Decimal.h"

#include <QLocale>
#include <QVariant>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

TEST(Formatting, AmountsHaveTwoHalfEvenDecimalsAndBlankGroups)
{
    WithLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case
    {
        double value;
        const char *text;
    };
    for (const Case &c : {Case{1234.5, "1 234.50"}, Case{0, "0.00"}, Case{0.125, "0.12"}, Case{0.135, "0.14"},
                          Case{2.675, "2.68"}, Case{-1234567.891, "-1 234 567.89"}, Case{999.995, "1 000.00"},
                          Case{-0.001, "0.00"}, Case{100, "100.00"}}) {
        EXPECT_EQ(Formatting::amountText(c.value), QString::fromLatin1(c.text)) << c.value;
    }
    EXPECT_EQ(Formatting::amountText(std::numeric_limits<double>::quiet_NaN()), QString());
    EXPECT_EQ(Formatting::amountText(INFINITY), QString());
}

TEST(Formatting, DecimalAmountsKeepDigitsADoubleWouldLose)
{
    WithLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case
    {
        const char *value;
        const char *text;
    };
    for (const Case &c :
         {Case{"12345678901234567.895", "12 345 678 901 234 567.90"}, Case{"0.125", "0.12"},
          Case{"2.675", "2.68"}, Case{"-0.004", "0.00"}, Case{"-1234.5", "-1 234.50"}, Case{"0", "0.00"}}) {
        EXPECT_EQ(Formatting::amountText(Decimal::fromString(QString::fromLatin1(c.value))),
                  QString::fromLatin1(c.text))
            << c.value;
    }
    EXPECT_EQ(Formatting::amountText(Decimal::notANumber()), QString());
    EXPECT_EQ(Formatting::amountText(Decimal::fromParts(1234, -1)), Formatting::amountText(123.4));
}

TEST(Formatting, AmountsUseTheLocalesDecimalPoint)
{
    WithLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Formatting::amountText(1234.5), QStringLiteral("1 234,50"));
}

TEST(Formatting, RatesKeepUpToFiveDecimalsAndPercentsTwo)
{
    WithLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Formatting::rateText(64.123456), QStringLiteral("64.12346"));
    EXPECT_EQ(Formatting::rateText(1), QStringLiteral("1.00"));
    EXPECT_EQ(Formatting::rateText(0.5), QStringLiteral("0.50"));
    EXPECT_EQ(Formatting::percentText(0.12345), QStringLiteral("12.34%"));
    EXPECT_EQ(Formatting::percentFigureText(-12.5), QStringLiteral("-1 250.00"));
    EXPECT_EQ(Formatting::percentText(std::nan("")), QString());
}

TEST(Formatting, WholeNumbersGroupThreeDigits)
{
    struct Case
    {
        qint64 value;
        const char *text;
    };
    for (const Case &c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1 000"}, Case{-1000, "-1 000"},
                          Case{-999, "-999"}, Case{123456789, "123 456 789"}}) {
        EXPECT_EQ(Formatting::wholeNumberText(c.value), QString::fromLatin1(c.text)) << c.value;
    }
}

TEST(Formatting, PlainNumbers)
{
    EXPECT_EQ(Formatting::plainNumberText(12), QStringLiteral("12.0"));
    EXPECT_EQ(Formatting::plainNumberText(-3), QStringLiteral("-3.0"));
    EXPECT_EQ(Formatting::plainNumberText(0.125), QStringLiteral("0.125"));
    EXPECT_EQ(Formatting::plainNumberText(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(Formatting::plainNumberText(1e20), QStringLiteral("1e+20"));
}

TEST(Formatting, TextToNumberTakesTheLeadingNumber)
{
    EXPECT_EQ(Formatting::numberFromText(QStringLiteral("12.5 kg")), 12.5);
    EXPECT_EQ(Formatting::numberFromText(QStringLiteral("  -3")), -3);
    EXPECT_EQ(Formatting::numberFromText(QStringLiteral(".5")), 0.5);
    EXPECT_EQ(Formatting::numberFromText(QStringLiteral("1e3x")), 1000);
    EXPECT_EQ(Formatting::numberFromText(QStringLiteral("abc")), 0);
    EXPECT_EQ(Formatting::numberFromText(QString()), 0);
}

TEST(Formatting, ShortDatesFollowTheLocaleAndInvalidIsEmpty)
{
    WithLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDateTime moment(QDate(2016, 2, 9), QTime(14, 5));
    EXPECT_EQ(Formatting::shortDateText(moment), QLocale().toString(QDate(2016, 2, 9), QLocale::ShortFormat));
    EXPECT_EQ(Formatting::shortDateTimeText(moment), QLocale().toString(moment, QLocale::ShortFormat));
    EXPECT_EQ(Formatting::shortDateText(QDateTime()), QString());
    EXPECT_EQ(Formatting::shortDateTimeText(QDateTime()), QString());
}

// A month with its year and no day takes the name a month has alone, not the one it has in a date.
TEST(Formatting, AMonthAloneTakesItsStandaloneName)
{
    const struct
    {
        QLocale locale;
        const char *text;
    } cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), "ноябрь 2026"},
        {QLocale(QLocale::German, QLocale::Germany), "November 2026"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "November 2026"},
    };
    for (const auto &c : cases) {
        const WithLocale locale(c.locale);
        EXPECT_EQ(Formatting::monthText(QDate(2026, 11, 28)), QString::fromUtf8(c.text)) << c.text;
    }
    EXPECT_EQ(Formatting::monthText(QDate()), QString());
}

TEST(Formatting, StoredUtcInstantsAreShownAsTheLocalDayAndTime)
{
    WithLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    // Late in the UTC day, so a zone east or west of it shows another day than UTC would.
    const QDateTime stored = TableModel::dateFromSeconds(1700002800 + 20 * 3600);
    ASSERT_EQ(stored.timeSpec(), Qt::UTC);
    const QDateTime local = stored.toLocalTime();
    EXPECT_EQ(Formatting::shortDateText(stored), QLocale().toString(local.date(), QLocale::ShortFormat));
    EXPECT_EQ(Formatting::shortDateTimeText(stored), QLocale().toString(local, QLocale::ShortFormat));
}

} // namespace

// A table cell's edit value: a text as a user types it (empty is 0), a number as it is, nothing
// for what is no number or cannot be stored to the cent.
TEST(Formatting, TypedValuesOfCellsAndFields)
{
    const WithLocale german(QLocale(QLocale::German, QLocale::Germany));
    const struct
    {
        QVariant value;
        std::optional<double> expected;
    } cases[] = {
        {QStringLiteral("1.500,50"), 1500.5},
        {QStringLiteral(" "), 0.0},
        {QString(), 0.0},
        {QStringLiteral("36 Monate"), std::nullopt},
        {12.5, 12.5},
        {qint64(-3), -3.0},
        {1e14, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {QVariant(), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Formatting::typedValue(c.value), c.expected) << c.value.toString().toStdString();
}
