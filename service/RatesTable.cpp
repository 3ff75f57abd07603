#include "RatesTable.h"

#include <QFile>
#include <QJsonDocument>
#include <QMap>

#include <cmath>

namespace {

constexpr int firstCurrency = 1;
constexpr int lastCurrency = 13;

// Listed currencies with a usable price; anything else in the file is left out.
QMap<int, double> readPrices(const QString &path)
{
    QMap<int, double> prices;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return prices;
    const QJsonObject listed = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = listed.begin(); it != listed.end(); ++it) {
        bool isNumber = false;
        const int currency = it.key().toInt(&isNumber);
        const double price = it.value().toDouble(-1);
        if (isNumber && currency >= firstCurrency && currency <= lastCurrency && it.value().isDouble() &&
            std::isfinite(price) && price > 0)
            prices.insert(currency, price);
    }
    return prices;
}

} // namespace

RatesTable::RatesTable(const QString &path) : m_path(path) {}

std::optional<QJsonObject> RatesTable::ratesAgainst(int currency) const
{
    const QMap<int, double> prices = readPrices(m_path);
    if (!prices.contains(currency))
        return std::nullopt;
    const double requestedPrice = prices.value(currency);
    QJsonObject rates;
    for (auto it = prices.begin(); it != prices.end(); ++it) {
        if (it.key() != currency)
            rates.insert(QString::number(it.key()), it.value() / requestedPrice);
    }
    return rates;
}
