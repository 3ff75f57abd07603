#pragma once

#include <Qt>

// The roles the record item models (RecordListItemModel, RecordTreeItemModel) answer beside
// Qt's own. Qt::DisplayRole gives the cell's text, Qt::EditRole its raw value (1 or 0 in a
// check-box column), Qt::CheckStateRole the check state of a check-box column,
// Qt::ForegroundRole and Qt::TextAlignmentRole what the column says.
enum class RecordItemRole : int {
    Record = Qt::UserRole + 1, // the row's record, a QObject *
    Value,                     // the cell's raw value, as Qt::EditRole
    DragIdentifier,            // the text a drag of the row carries
    GroupRow,                  // true when the row is drawn as a group row
    ColumnIdentifier,          // the column's identifier
    LookFont,                  // the font the row's look sets, whatever the text (Qt::FontRole may
                               // stand it upright for the cell's text: TextFont::forText)
};

constexpr int roleNumber(RecordItemRole role)
{
    return static_cast<int>(role);
}
