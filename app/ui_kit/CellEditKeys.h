#pragma once

class QAbstractItemView;

// A list whose rows are picked whole but whose one typed figure sits in one column (a rate):
// F2, Return, Enter or a typed digit on the current row start editing that row's cell, as
// spreadsheet cells do. A typed digit replaces what the cell held and is the edit's first
// character; the other keys open the cell with its text selected. Keys with modifiers and the
// keys of an open editor pass.
namespace CellEditKeys {

void install(QAbstractItemView *view, int column);

} // namespace CellEditKeys
