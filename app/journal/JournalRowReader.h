#pragma once

#include "JournalRow.h"

#include <QHash>
#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class Connector;
class SqlRow;

// Reads journal lines with set-based SQL: one statement per document table with the related
// names joined, each name decoded once per read and shared by every line that shows it.
class JournalRowReader
{
public:
    explicit JournalRowReader(Connector &connector);
    ~JournalRowReader();

    // Appends the lines of one table's documents of the kinds given, dated after `start` up to
    // `end`, in the table's order; false when the read failed (nothing is appended then).
    bool read(JournalRow::Family family, const QList<qint64> &kinds, double start, double end,
              std::vector<std::unique_ptr<JournalRow>> &rows);

private:
    using Names = QHash<qint64, QString>;

    // The name at `column` of the record whose id is at `column - 1`, decoded once per id.
    static QString name(Names &names, const SqlRow &row, int column);

    Connector &m_connector;
    // By related table; a map, so references stay valid while tables are added.
    std::map<QString, Names> m_names;
};
