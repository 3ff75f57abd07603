#include <Formatting.h>
#include <LockedAmountField.h>
#include <NumberField.h>
#include <TestPrinting.h>
#include <TypedNumbers.h>
#include <WithLocale.h>

#include <QLocale>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

TEST(NumberField, ReadsTypedTextOnceTheEditEndsAndShowsTheValueFormatted)
{
    NumberField field;
    EXPECT_TRUE(field.isBlank());
    int ended = 0;
    QObject::connect(&field, &NumberField::editEnded, [&ended] { ++ended; });

    // Leaving the field without typing reads nothing back from the shown text.
    field.setValue(1234.5);
    EXPECT_EQ(field.text(), "1 234.50");
    emit field.editingFinished();
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(field.value(), 1234.5);

    field.selectAll();
    field.insert("0.125");
    EXPECT_TRUE(field.takePendingEdit());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(field.value(), 0.125);
    EXPECT_EQ(field.text(), "0.12");
    EXPECT_FALSE(field.takePendingEdit());

    field.selectAll();
    field.insert("");
    emit field.editingFinished();
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(field.value(), 0);
}

// The whole text in the user's locale, its group separators included; never a prefix, never a
// number that storage cannot keep to the cent.
TEST(NumberField, ReadsTheWholeTextInTheUsersLocale)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QList<TypedNumber> cases = typedInEnglishAndGerman();
    cases += {
        {english, "1 234.5", 1234.5},
        {english, " -7.25 ", -7.25},
        {english, "1e3", 1000.0},
        {english, "10000000000000", 1e13},
        {english, "12,5", std::nullopt},
        {english, "1e400", std::nullopt},
        {english, "10000000000000.01", std::nullopt},
        {english, "-1e200", std::nullopt},
        {english, "nan", std::nullopt},
        {english, "inf", std::nullopt},
        {german, "1 234,5", 1234.5},
        {german, "-7,25", -7.25},
        {german, "-7,25 EUR", std::nullopt},
    };
    for (const auto &c : cases) {
        const WithLocale locale(c.locale);
        EXPECT_EQ(NumberField::parse(QString::fromUtf8(c.typed)), c.expected)
            << c.locale.name().toStdString() << " " << c.typed;
    }
}

TEST(NumberField, RefusedTextKeepsTheOldValueAndMarksTheField)
{
    const WithLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    NumberField field;
    int ended = 0;
    QObject::connect(&field, &NumberField::editEnded, [&ended] { ++ended; });
    field.setValue(40);
    for (const char *typed : {"12abc", "1e400", "--5"}) {
        field.selectAll();
        field.insert(QString::fromLatin1(typed));
        EXPECT_FALSE(field.takePendingEdit()) << typed;
        EXPECT_EQ(field.value(), 40) << typed;
        EXPECT_EQ(field.text(), "40.00") << "the field shows the value it holds";
        EXPECT_TRUE(field.isRefused());
        EXPECT_TRUE(field.toolTip().contains(QString::fromLatin1(typed)))
            << "the mark names what was refused";
    }
    EXPECT_EQ(ended, 0);

    field.selectAll();
    field.insert("1,500.50");
    EXPECT_TRUE(field.takePendingEdit());
    EXPECT_EQ(field.value(), 1500.5);
    EXPECT_FALSE(field.isRefused());
    EXPECT_TRUE(field.toolTip().isEmpty());
    EXPECT_EQ(ended, 1);
}

TEST(NumberField, RateFieldRefusesRatesNotAboveZeroAtFourPlaces)
{
    NumberField rate(NumberField::Style::Rate);
    rate.setValue(1.0876);
    EXPECT_EQ(rate.text(), "1.0876");
    for (const char *typed : {"0", "-1.5", "0.00005"}) {
        rate.selectAll();
        rate.insert(QString::fromLatin1(typed));
        EXPECT_FALSE(rate.takePendingEdit()) << typed;
        EXPECT_EQ(rate.value(), 1.0876) << typed;
        EXPECT_TRUE(rate.isRefused());
    }
    rate.selectAll();
    rate.insert("0.00006");
    EXPECT_TRUE(rate.takePendingEdit());
    EXPECT_FALSE(rate.isRefused());
}

// The money editor's sum (a NumberField) and an amount posting owns (a LockedAmountField, the
// counterparty balance) show an amount alike and read a typed one alike, locked or not, in
// the user's locale.
TEST(NumberField, AgreesWithALockedAmountInTheUsersLocale)
{
    const struct
    {
        QLocale locale;
        double value;
        const char *shown;
        const char *typed;
        double read;
    } cases[] = {
        {QLocale::c(), 1234.5, "1 234.50", "-1500.5", -1500.5},
        {QLocale(QLocale::English, QLocale::UnitedStates), 1234567.89, "1 234 567.89", "1,500.50", 1500.5},
        {QLocale(QLocale::German, QLocale::Germany), 1234.5, "1 234,50", "1.500,50", 1500.5},
        {QLocale(QLocale::German, QLocale::Germany), -0.125, "-0,12", "-7,25", -7.25},
        {QLocale(QLocale::German, QLocale::Germany), 1234567.89, "1 234 567,89", "1 234,5", 1234.5},
    };
    for (const auto &c : cases) {
        const WithLocale locale(c.locale);
        const std::string where = c.locale.name().toStdString() + " " + c.shown;
        NumberField sum;
        LockedAmountField balance(QStringLiteral("Enable balance"), QStringLiteral("Sure?"));
        sum.setValue(c.value);
        balance.setValue(c.value);
        EXPECT_EQ(sum.text(), QString::fromUtf8(c.shown)) << where;
        EXPECT_EQ(balance.field()->text(), sum.text()) << where;
        EXPECT_EQ(balance.value(), Formatting::typedValue(sum.text())) << where << ": read back as shown";

        balance.setLocked();
        EXPECT_FALSE(balance.field()->isEnabled()) << where;
        balance.setValue(c.value);
        EXPECT_EQ(balance.field()->text(), sum.text()) << where << ": locked";

        balance.setOpen();
        sum.selectAll();
        sum.insert(QString::fromUtf8(c.typed));
        EXPECT_TRUE(sum.takePendingEdit()) << where;
        balance.field()->clear();
        QTest::keyClicks(balance.field(), QString::fromUtf8(c.typed));
        emit balance.field()->editingFinished();
        EXPECT_EQ(sum.value(), c.read) << where;
        EXPECT_EQ(balance.value(), c.read) << where;
        EXPECT_EQ(balance.field()->text(), QString::fromUtf8(c.typed)) << where << ": the typed text stays";
    }
}
