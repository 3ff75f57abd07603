#include "RatesTable.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMap>

#include <cmath>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(ratesLog, "tarvik.service.rates")

constexpr int firstCurrency = 1;
constexpr int lastCurrency = 13;

std::optional<QJsonObject> readListed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(ratesLog, "cannot read the rates file %s: %s", qPrintable(path),
                  qPrintable(file.errorString()));
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        qCWarning(ratesLog, "the rates file %s is no JSON object%s%s", qPrintable(path),
                  error.error == QJsonParseError::NoError ? "" : ": ",
                  error.error == QJsonParseError::NoError ? "" : qPrintable(error.errorString()));
        return std::nullopt;
    }
    return document.object();
}

// Listed currencies with a usable amount per reference unit; anything else in the file is left out.
QMap<int, double> usableAmounts(const QJsonObject &listed)
{
    QMap<int, double> perReference;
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

RatesTable::Answer RatesTable::ratesAgainst(int currency) const
{
    const std::optional<QJsonObject> listed = readListed(m_path);
    if (!listed)
        return {Outcome::Unreadable, {}};
    const QMap<int, double> perReference = usableAmounts(*listed);
    if (!perReference.contains(currency))
        return {Outcome::NotListed, {}};
    const double requestedPerReference = perReference.value(currency);
    Answer answer{Outcome::Listed, {}};
    for (auto it = perReference.begin(); it != perReference.end(); ++it) {
        if (it.key() == currency)
            continue;
        const double rate = it.value() / requestedPerReference;
        if (!std::isfinite(rate) || rate <= 0) {
            qCWarning(ratesLog, "the rate of currency %d against %d in %s is out of range", it.key(),
                      currency, qPrintable(m_path));
            return {Outcome::NotFinite, {}};
        }
        answer.rates.insert(QString::number(it.key()), rate);
    }
    return answer;
}
