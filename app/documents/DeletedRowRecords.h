#pragma once

#include <QSet>
#include <QString>

#include <optional>

class PostingRun;

// The records a product document's rows name, their product and the warehouses the kind moves
// them on, as stored now, read inside the posting's transaction: another program may have deleted
// one since the rows were entered, and an older file's draft may name one deleted long before. No
// kind posts such a row: its stock would go onto, or come off, a warehouse no report counts. A
// record no longer stored is named by its number.
class DeletedRowRecords
{
public:
    // The lines refusing each row whose product is not among `storedProducts`, or whose warehouse
    // is no longer stored, then why; "" when every record is stored. Nothing when the read failed.
    static std::optional<QString> refusal(const PostingRun &run, const QSet<qint64> &storedProducts);
};
