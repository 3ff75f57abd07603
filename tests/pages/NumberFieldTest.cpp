#include <NumberField.h>

#include <QLocale>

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

TEST(NumberField, ParsesGroupBlanksAndTheLocaleDecimalPoint)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(NumberField::parse("1 234,5"), 1234.5);
    EXPECT_EQ(NumberField::parse("-7,25 EUR"), -7.25);
    QLocale::setDefault(before);
    EXPECT_EQ(NumberField::parse("1 234.5"), 1234.5);
    EXPECT_EQ(NumberField::parse("abc"), 0);
}
