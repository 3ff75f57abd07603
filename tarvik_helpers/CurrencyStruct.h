#pragma once

#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The currencies the system knows. The raw value (1 to 13, declaration order) is what the
// project stores (`Params.defaultCurrency`, `Currency.code`, `Account.currencyID`).
//
// Use: `CurrencyStruct c = CurrencyStruct::EUR;` `c.name()`, `c.shortName()` (the three-letter
// code; `short` is a C++ keyword), `c.image()`, `c.sign()`, `CurrencyStruct::typeFromInt(stored)`.
class CurrencyStruct
{
public:
    enum Kind : qint64 { RUB = 1, USD, EUR, GBP, CHF, JPY, AUD, CAD, MXN, CNY, NZD, SEK, HKD };
    static constexpr int count = 13;

    constexpr CurrencyStruct(Kind kind = USD) : m_kind(kind) {}

    // The case for 1 to 13; USD for every other number (0, "no currency chosen", included).
    static CurrencyStruct typeFromInt(qint64 value);
    // The case for 1 to 13; nothing for every other number.
    static std::optional<CurrencyStruct> fromRawValue(qint64 rawValue);
    // The 13 cases in declaration order, RUB first.
    static QList<CurrencyStruct> all();

    constexpr Kind kind() const { return m_kind; }
    constexpr qint64 rawValue() const { return m_kind; }

    QString name() const;
    QString shortName() const;
    QString image() const;
    QString sign() const;

    friend constexpr bool operator==(CurrencyStruct a, CurrencyStruct b) { return a.m_kind == b.m_kind; }
    friend constexpr bool operator!=(CurrencyStruct a, CurrencyStruct b) { return a.m_kind != b.m_kind; }

private:
    Kind m_kind;
};

inline size_t qHash(CurrencyStruct currency, size_t seed = 0)
{
    return qHash(currency.rawValue() - 1, seed);
}

Q_DECLARE_METATYPE(CurrencyStruct)
