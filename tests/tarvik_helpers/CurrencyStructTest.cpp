#include "CurrencyStruct.h"

#include <gtest/gtest.h>

TEST(CurrencyStruct, TypeFromIntFallsBackToUsd)
{
    EXPECT_EQ(CurrencyStruct::typeFromInt(0), CurrencyStruct::USD);
    EXPECT_EQ(CurrencyStruct::typeFromInt(14), CurrencyStruct::USD);
    EXPECT_EQ(CurrencyStruct::typeFromInt(-1), CurrencyStruct::USD);
    EXPECT_EQ(CurrencyStruct::typeFromInt(1), CurrencyStruct::RUB);
    EXPECT_EQ(CurrencyStruct::typeFromInt(13), CurrencyStruct::HKD);
}

TEST(CurrencyStruct, RawValueConstructionCoversOneToThirteenOnly)
{
    EXPECT_FALSE(CurrencyStruct::fromRawValue(0).has_value());
    EXPECT_FALSE(CurrencyStruct::fromRawValue(14).has_value());
    EXPECT_EQ(*CurrencyStruct::fromRawValue(13), CurrencyStruct::HKD);
}

TEST(CurrencyStruct, AllListsThirteenInRawOrder)
{
    const QList<CurrencyStruct> all = CurrencyStruct::all();
    ASSERT_EQ(all.size(), 13);
    for (int i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].rawValue(), i + 1);
    EXPECT_EQ(all.first(), CurrencyStruct::RUB);
}

TEST(CurrencyStruct, TextsAreTheTableTexts)
{
    const struct
    {
        CurrencyStruct currency;
        const char *name;
        const char *code;
        const char *image;
        QString sign;
    } cases[] = {
        {CurrencyStruct::RUB, "Russian ruble", "RUB", "rub_flag.png", QString(QChar(0x20BD))},
        {CurrencyStruct::EUR, "Euro", "EUR", "eur_flag.png", QString(QChar(0x20AC))},
        {CurrencyStruct::GBP, "Pound sterling", "GBP", "gb_flag.png", QString(QChar(0x00A3))},
        {CurrencyStruct::CHF, "Swiss franc", "CHF", "swz_flag.png", "Fr"},
        {CurrencyStruct::MXN, "Mexican peco", "MXN", "mex_flag.png", "$"},
        {CurrencyStruct::CNY, "Chinese yuan", "CNY", "china_flag.png", QString(QChar(0x00A5))},
        {CurrencyStruct::SEK, "Swedish krona", "SEK", "swe_flag.png", "kr"},
        {CurrencyStruct::HKD, "Hong Kong dollar", "HKD", "hk_flag.png", "$"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.currency.name(), QString::fromLatin1(c.name));
        EXPECT_EQ(c.currency.shortName(), QString::fromLatin1(c.code));
        EXPECT_EQ(c.currency.image(), QString::fromLatin1(c.image));
        EXPECT_EQ(c.currency.sign(), c.sign);
    }
    EXPECT_EQ(CurrencyStruct(CurrencyStruct::CNY).sign(), CurrencyStruct(CurrencyStruct::JPY).sign());
    EXPECT_EQ(CurrencyStruct(CurrencyStruct::AUD).sign(), CurrencyStruct(CurrencyStruct::USD).sign());
}
