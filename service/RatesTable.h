#pragma once

#include <QJsonObject>
#include <QString>

// The exchange rates the operator provides: a JSON file whose member names are currency numbers
// (1 to 13) and whose values are the amount of that currency equal to one unit of a common
// reference currency (the reference itself at 1).
// The file is read for every answer, so the operator replaces it without a restart; a file that
// cannot be read or is no JSON object, and rates that cannot be computed, are logged.
class RatesTable
{
public:
    enum class Outcome { Listed, NotListed, Unreadable, NotFinite };

    struct Answer
    {
        Outcome outcome = Outcome::NotListed;
        QJsonObject rates; // when Listed
    };

    explicit RatesTable(const QString &path);

    // For every other listed currency, the amount of it equal to one unit of the requested one
    // (the application's rate), with member names the currency numbers in decimal. Listed only
    // when the file is read, lists the requested currency and every rate is a finite number > 0.
    Answer ratesAgainst(int currency) const;

private:
    QString m_path;
};
