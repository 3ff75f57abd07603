#pragma once

#include <QStringList>

class QFont;
class QFontMetricsF;
class QModelIndex;
class QTreeView;

// Widens an outline's column so that one cell's text and the column's title show whole, never
// elided; a column already wide enough keeps its width, so a width the page or the user set
// stays. Flat outlines (no indentation before the cell).
namespace ColumnFit {

void widenFor(QTreeView &view, const QModelIndex &widestCell);
// For a column whose texts share one format: `samples` are texts of that format, among them
// its widest names; every digit counts as the font's widest, so no row needs measuring. `cell`
// is any cell of the column, drawn as the others are.
void widenForFormat(QTreeView &view, const QModelIndex &cell, const QStringList &samples);
// The same in steps, for a page that measures what a column draws around its texts once:
// the cell width needed (text and what surrounds it) widens the column, never narrows it.
void widenTo(QTreeView &view, int column, int cellWidth);
// The cell's margins and decoration beside its text; alike for cells drawn alike.
int aroundText(const QTreeView &view, const QModelIndex &cell);
// The cell's text in the font it is drawn in.
int drawnTextWidth(const QTreeView &view, const QModelIndex &cell);
// The widest of `samples` in the font the cell is drawn in.
int formatTextWidth(const QTreeView &view, const QModelIndex &cell, const QStringList &samples);
// The width of the widest sample, every digit counted as the widest of its ten.
int widestSampleWidth(const QFontMetricsF &metrics, const QStringList &samples);
// The same in a font, measured once per font and samples.
int widestSampleWidth(const QFont &font, const QStringList &samples);

} // namespace ColumnFit
