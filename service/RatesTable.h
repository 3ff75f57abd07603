#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The exchange rates the operator provides: a JSON file whose member names are currency numbers
// (1 to 13) and whose values are the price of one unit of that currency in one common unit.
// The file is read for every answer, so the operator replaces it without a restart.
class RatesTable
{
public:
    explicit RatesTable(const QString &path);

    // Every other listed currency's price in units of the requested one, with member names the
    // currency numbers in decimal; nothing when the file cannot be read or does not list the
    // requested currency.
    std::optional<QJsonObject> ratesAgainst(int currency) const;

private:
    QString m_path;
};
