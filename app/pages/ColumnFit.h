#pragma once

#include <QList>
#include <QStringList>

class QAbstractItemView;
class QFont;
class QFontMetricsF;
class QHeaderView;
class QModelIndex;
class QTreeView;

// Widens an outline's column so that one cell's text and the column's title show whole, never
// elided; a column already wide enough keeps its width, so a width the page or the user set
// stays. Flat outlines (no indentation before the cell).
namespace ColumnFit {

void widenFor(QTreeView &view, const QModelIndex &widestCell);
// For a column whose texts share one format: `samples` are texts of that format, among them
// its widest names; every digit counts as the font's widest, so no row needs measuring. `cell`
// is any cell of the column, drawn as the others are. The width those cells need.
int widenForFormat(QTreeView &view, const QModelIndex &cell, const QStringList &samples);
// The same in steps, for a page that measures what a column draws around its texts once:
// the cell width needed (text and what surrounds it) widens the column, never narrows it.
void widenTo(QTreeView &view, int column, int cellWidth);
void widenTo(QHeaderView &header, int column, int cellWidth);
// The cell's margins and decoration beside its text; alike for cells drawn alike.
int aroundText(const QAbstractItemView &view, const QModelIndex &cell);
// The cell's text in the font it is drawn in.
int drawnTextWidth(const QTreeView &view, const QModelIndex &cell);
// The widest of `samples` in the font the cell's look sets, each as it is drawn (TextFont).
int formatTextWidth(const QTreeView &view, const QModelIndex &cell, const QStringList &samples);
// The width of the widest sample, every digit counted as the widest of its ten.
int widestSampleWidth(const QFontMetricsF &metrics, const QStringList &samples);
// The same in a font, each sample as it is drawn in it (TextFont), measured once per font and
// samples.
int widestSampleWidth(const QFont &font, const QStringList &samples);

// The width cells drawn as `cell` (same column, look and depth) need to show each of `texts`
// whole: what surrounds the text and, in a tree's column, the indentation included.
int cellsNeed(const QAbstractItemView &view, const QModelIndex &cell, const QStringList &texts);
// The same for texts whose widest is `textWidth` wide (WidestTexts in `lookFont`).
int cellsNeedAround(const QAbstractItemView &view, const QModelIndex &cell, int textWidth);
// The font the cell is drawn in.
QFont drawnFont(const QAbstractItemView &view, const QModelIndex &cell);
// The font the cell's row look sets for every text of the column; a text the font's slant
// leaves a letter of without a glyph is drawn upright in it (TextFont::forText).
QFont lookFont(const QAbstractItemView &view, const QModelIndex &cell);
// The widest of `texts`, each as it is drawn in the font (TextFont); only the texts that may be
// the widest are shaped (WidestTexts).
int widestTextWidth(const QFont &font, const QStringList &texts);
// Columns share the room they have before any text is cut: a column narrower than it needs
// takes the room that columns wider than theirs need leave, in proportion to what each lacks
// and has spare; with `Sideways::Avoided`, columns still wider than they need then give way
// until the view shows every column without scrolling sideways. No column narrows below its
// need. `cellNeeds` has the width each column's cells need (the title counts too); -1 where a
// column neither gives nor takes.
enum class Sideways { Allowed, Avoided };
void shareRoom(const QAbstractItemView &view, QHeaderView &header, const QList<int> &cellNeeds,
               Sideways sideways = Sideways::Allowed);
// The giving column (a name) takes the width the other shown columns leave in the view, never
// less than `minimum`.
void giveRest(const QAbstractItemView &view, QHeaderView &header, int giver, int minimum);
// The widths after that sharing, for columns of these widths (0: hidden) and needs in a view
// `room` wide (-1: scrolling sideways allowed).
QList<int> sharedWidths(QList<int> widths, const QList<int> &needs, int room);

} // namespace ColumnFit
