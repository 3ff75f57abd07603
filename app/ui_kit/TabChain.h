#pragma once

#include <QList>

class QWidget;

// Tab order as a form shows it: the stops of a widget in the order of its layouts (a row left to
// right, rows top to bottom), a widget without a layout in the order of its children. Widgets
// made or handed over later otherwise stand in the Tab order after all the rest.
namespace TabChain {

// The widgets inside `root` that take Tab, in the order its layouts show them; those inside a
// stop (a date field's own line) are not stops of their own.
QList<QWidget *> stopsInLayoutOrder(const QWidget &root);
// Tab goes from each widget of the list to the next.
void chain(const QList<QWidget *> &stops);

} // namespace TabChain
