#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class Connector;
class QObject;

// A record's own stored row, asked inside a write transaction (which holds the write lock)
// before the record is written over: another window or another process of the program may have
// changed or deleted it since the writer read it.
namespace StoredRecord {

// The row as stored now, without related records; nullptr when there is none (or the read
// failed: connector.readFailed()).
std::unique_ptr<QObject> read(Connector &connector, const QObject &record);

// Whether two records of one class hold the same stored row: every mapped column but the
// `skipped` ones, each compared as its column keeps it. False without a mapping list.
bool sameRow(Connector &connector, const QObject &a, const QObject &b, const QStringList &skipped = {});

// "" when the stored record may be written over; otherwise why not: the read failed, the
// record was deleted, or (with `known`, the row as the writer read it) a column but the
// `skipped` ones differs. A new record (id 0) passes. `stored`, when given, receives the row
// the check read.
QString refusal(Connector &connector, const QObject &record, const QObject *known,
                const QStringList &skipped = {}, std::unique_ptr<QObject> *stored = nullptr);

// What a write says of a record deleted, or changed, in another window or program.
QString deletedText();
QString changedText();
// Why a read by id found no record: the read's failure, else a deletion elsewhere.
QString missingText(const Connector &connector);

} // namespace StoredRecord
