#include "RatesTable.h"

#include <QFile>
#include <QJsonDocument>
#include <QMap>

#include <cmath>

namespace {

constexpr int firstCurrency = 1;
constexpr int lastCurrency = 13;

// Listed currencies with a usable amount per reference unit; anything else in the file is left out.
QMap<int, double> readPerReference(const QString &path)
{
    QMap<int, double> perReference;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return perReference;
    const QJsonObject listed = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = listed.begin(); it != listed.end(); ++it) {
        bool isNumber = false;
        const int currency = it.key().toInt(&isNumber);
        const double amount = it.value().toDouble(-1);
        if (isNumber && currency >= firstCurrency && currency <= lastCurrency && it.value().isDouble() &&
            std::isfinite(amount) && amount > 0)
            perReference.insert(currency, amount);
    }
    return perReference;
}

} // namespace

RatesTable::RatesTable(const QString &path) : m_path(path) {}

std::optional<QJsonObject> RatesTable::ratesAgainst(int currency) const
{
    const QMap<int, double> perReference = readPerReference(m_path);
    if (!perReference.contains(currency))
        return std::nullopt;
    const double requestedPerReference = perReference.value(currency);
    QJsonObject rates;
    for (auto it = perReference.begin(); it != perReference.end(); ++it) {
        if (it.key() != currency)
            rates.insert(QString::number(it.key()), it.value() / requestedPerReference);
    }
    return rates;
}
