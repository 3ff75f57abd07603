#pragma once

#include <QList>
#include <QModelIndex>

#include <functional>

class QAbstractItemView;

// Return, Enter and Space on a view's current row do what a click (or double click) on it does,
// as keyboard users expect of any list on this platform.
namespace KeyActivation {

// `activate` runs with the current index; the key goes no further. Keys with modifiers pass.
void install(QAbstractItemView *view, std::function<void(const QModelIndex &)> activate);
// The same for other keys than Return, Enter and Space.
void install(QAbstractItemView *view, const QList<Qt::Key> &keys,
             std::function<void(const QModelIndex &)> activate);

} // namespace KeyActivation
