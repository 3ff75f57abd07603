#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The exchange rates the operator provides: a JSON file whose member names are currency numbers
// (1 to 13) and whose values are the amount of that currency equal to one unit of a common
// reference currency (the reference itself at 1).
// The file is read for every answer, so the operator replaces it without a restart.
class RatesTable
{
public:
    explicit RatesTable(const QString &path);

    // For every other listed currency, the amount of it equal to one unit of the requested one
    // (the application's rate), with member names the currency numbers in decimal; nothing when the file
    // cannot be read or does not list the requested currency.
    std::optional<QJsonObject> ratesAgainst(int currency) const;

private:
    QString m_path;
};
