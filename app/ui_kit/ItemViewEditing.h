#pragma once

class QAbstractItemView;

// Whether an item view is editing a cell, read through the protected state() of any view: key
// handlers of a view leave the keys of an open editor alone.
namespace ItemViewEditing {

bool isEditing(const QAbstractItemView &view);

} // namespace ItemViewEditing
