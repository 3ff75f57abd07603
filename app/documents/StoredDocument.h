#pragma once

#include "DocumentModel.h"

#include <QString>

#include <functional>
#include <memory>

class Connector;

// A document's own stored row, asked inside a write transaction (which holds the write lock)
// before a stored document is saved over, deleted or posted: another window or another process
// of the program may have confirmed or deleted it, and SQLite hands the id of a deleted last
// row to the next new document, so the row at the id may be another document by now.
namespace StoredDocument {

// The row as stored now, without related records; nullptr when there is none (or the read
// failed: connector.readFailed()).
std::unique_ptr<DocumentModel> read(Connector &connector, const DocumentModel &document);

// The row a write of the document has just stored, as a read of it would give it (its id and
// mapped values, no related records), made without reading; nullptr without a mapping list.
std::unique_ptr<DocumentModel> rowOf(Connector &connector, const DocumentModel &document);

// "" when the stored document may be written over; otherwise why not. `known` is the row as
// the writer last read or stored it: a row that differs from it was changed or replaced
// elsewhere. Without it only a deleted or confirmed document is refused. `stored`, when
// given, receives the row the check read.
QString refusal(Connector &connector, const DocumentModel &document, const DocumentModel *known,
                std::unique_ptr<DocumentModel> *stored = nullptr);
// The same where the writer keeps only part of the row: `isKnown` tells whether the stored row
// is still the one it knows (unset: only a deleted or confirmed document is refused).
using KnownRow = std::function<bool(const DocumentModel &stored)>;
QString refusalUnlessKnown(Connector &connector, const DocumentModel &document, const KnownRow &isKnown,
                           std::unique_ptr<DocumentModel> *stored = nullptr);

} // namespace StoredDocument
