#include "CurrencyStruct.h"

#include <array>

namespace {

struct CurrencyTexts
{
    const char *name;
    const char *shortName;
    const char *image;
    const char16_t *sign;
};

// Indexed by raw value - 1.
const std::array<CurrencyTexts, CurrencyStruct::count> texts = {{
    {"Russian ruble", "RUB", "rub_flag.png", u"\u20BD"},
    {"United States dollar", "USD", "usd_flag.png", u"$"},
    {"Euro", "EUR", "eur_flag.png", u"\u20AC"},
    {"Pound sterling", "GBP", "gb_flag.png", u"\u00A3"},
    {"Swiss franc", "CHF", "swz_flag.png", u"Fr"},
    {"Japanese yen", "JPY", "jap_flag.png", u"\u00A5"},
    {"Australian dollar", "AUD", "aus_flag.png", u"$"},
    {"Canadian dollar", "CAD", "can_flag.png", u"$"},
    {"Mexican peco", "MXN", "mex_flag.png", u"$"},
    {"Chinese yuan", "CNY", "china_flag.png", u"\u00A5"},
    {"New Zealand dollar", "NZD", "nz_flag.png", u"$"},
    {"Swedish krona", "SEK", "swe_flag.png", u"kr"},
    {"Hong Kong dollar", "HKD", "hk_flag.png", u"$"},
}};

const CurrencyTexts &textsOf(CurrencyStruct currency)
{
    return texts[static_cast<size_t>(currency.rawValue() - 1)];
}

} // namespace

CurrencyStruct CurrencyStruct::typeFromInt(qint64 value)
{
    return fromRawValue(value).value_or(CurrencyStruct(USD));
}

std::optional<CurrencyStruct> CurrencyStruct::fromRawValue(qint64 rawValue)
{
    if (rawValue < RUB || rawValue > HKD)
        return std::nullopt;
    return CurrencyStruct(static_cast<Kind>(rawValue));
}

QList<CurrencyStruct> CurrencyStruct::all()
{
    QList<CurrencyStruct> currencies;
    for (qint64 raw = RUB; raw <= HKD; ++raw)
        currencies.append(CurrencyStruct(static_cast<Kind>(raw)));
    return currencies;
}

QString CurrencyStruct::name() const
{
    return QString::fromLatin1(textsOf(*this).name);
}

QString CurrencyStruct::shortName() const
{
    return QString::fromLatin1(textsOf(*this).shortName);
}

QString CurrencyStruct::image() const
{
    return QString::fromLatin1(textsOf(*this).image);
}

QString CurrencyStruct::sign() const
{
    return QString::fromUtf16(textsOf(*this).sign);
}
