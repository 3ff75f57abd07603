#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

// The exchange rates the operator provides: a JSON file whose member names are currency numbers
// (1 to 13) and whose values are the amount of that currency equal to one unit of a common
// reference currency (the reference itself at 1).
// The file is read again whenever it changes (another file, size or time), so the operator replaces
// it without a restart, and not for every answer. Only a regular file of at most `maxFileBytes` is
// read; anything else in its place (a FIFO, a huge file), a file that cannot be read or is no JSON
// object, and rates that cannot be computed, are logged.
class RatesTable
{
public:
    enum class Outcome { Listed, NotListed, Unreadable, NotFinite };

    struct Answer
    {
        Outcome outcome = Outcome::NotListed;
        QJsonObject rates; // when Listed
    };

    static constexpr qint64 maxFileBytes = 1024 * 1024;

    explicit RatesTable(const QString &path);

    // For every other listed currency, the amount of it equal to one unit of the requested one
    // (the application's rate), with member names the currency numbers in decimal. Listed only
    // when the file is read, lists the requested currency and every rate is a finite number > 0.
    Answer ratesAgainst(int currency) const;

private:
    struct Stamp
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNanoseconds = 0;
        qint64 changedNanoseconds = 0;
        bool operator==(const Stamp &) const = default;
    };

    void refresh() const;
    void forget(const QString &problem) const;

    QString m_path;
    // What the file held when last read: usable amounts per reference unit, nothing when unreadable.
    mutable std::optional<Stamp> m_stamp;
    mutable std::optional<QMap<int, double>> m_perReference;
    mutable QString m_lastProblem;
};
