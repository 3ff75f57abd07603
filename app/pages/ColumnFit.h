#pragma once

class QModelIndex;
class QTreeView;

// Widens an outline's column so that one cell's text and the column's title show whole, never
// elided; a column already wide enough keeps its width, so a width the page or the user set
// stays. Flat outlines (no indentation before the cell).
namespace ColumnFit {

void widenFor(QTreeView &view, const QModelIndex &widestCell);

} // namespace ColumnFit
