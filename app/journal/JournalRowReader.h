#pragma once

#include "JournalRow.h"

#include <QHash>
#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class Connector;

// Reads journal lines with set-based SQL: one statement per document table, then the names of
// the records its lines name, each record's once per read (one statement per related table for
// the ids not yet named), shared by every line that shows it.
class JournalRowReader
{
public:
    explicit JournalRowReader(Connector &connector);
    ~JournalRowReader();

    // Appends the lines of one table's documents of the kinds given, dated from `start` up to
    // (not including) `end`, in the table's order; false when the read failed (nothing is appended then).
    bool read(DocType::Family family, const QList<qint64> &kinds, double start, double end,
              std::vector<std::unique_ptr<JournalRow>> &rows);

private:
    using Names = QHash<qint64, QString>;

    // The names of a related table, those of the lines' ids in `column` read if not known yet
    // ("deleted warehouse #3" for a warehouse not stored, "" for another record).
    Names &namesOf(const QString &table, const std::vector<JournalRow::Stored> &lines,
                   qint64 JournalRow::Stored::*column);
    static QString nameIn(const Names &names, qint64 id);

    Connector &m_connector;
    // By related table; a map, so references stay valid while tables are added.
    std::map<QString, Names> m_names;
};
