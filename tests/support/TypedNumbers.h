#pragma once

#include <QList>
#include <QLocale>

#include <optional>

// A text typed into a number field in a locale, and the number it stands for (nothing: no
// number the field takes).
struct TypedNumber
{
    QLocale locale;
    const char *typed;
    std::optional<double> expected;
};

// What every number field reads alike in an English and a German locale: the whole text with
// its group separators, an empty text as 0, never a prefix or the other locale's signs.
inline QList<TypedNumber> typedInEnglishAndGerman()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    return {
        {english, "1,500.50", 1500.5},    {english, "1.500,50", std::nullopt},
        {english, "12abc", std::nullopt}, {english, "", 0.0},
        {german, "1.500,50", 1500.5},     {german, "1,500.50", std::nullopt},
        {german, "12abc", std::nullopt},  {german, "", 0.0},
    };
}
