#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class Connector;

// The names of catalog records by id, read in one statement for a whole report: what a
// document's journal name shows of its asset or spending item when the documents were read
// without their related records.
namespace RecordNames {

// Ids not found are absent; none asked, nothing read.
QHash<qint64, QString> read(Connector &connector, const QString &table, const QSet<qint64> &ids);

} // namespace RecordNames
