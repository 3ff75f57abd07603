#include "ColumnFit.h"

#include "CatalogOutline.h"
#include "WidestTexts.h"

#include <RecordItemRole.h>
#include <TextFont.h>

#include <QAbstractItemView>
#include <QHash>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace ColumnFit {

namespace {

// The header draws its title alone, with no sort mark beside it.
int titleWidth(const QHeaderView &header, int column)
{
    const QString title =
        header.model() ? header.model()->headerData(column, header.orientation()).toString() : QString();
    return header.fontMetrics().horizontalAdvance(title) +
           2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
}

QFont fontOf(const QModelIndex &cell, const QFont &rowFont, int role = Qt::FontRole)
{
    const QVariant font = cell.data(role);
    return font.isValid() ? font.value<QFont>().resolve(rowFont) : rowFont;
}

QFontMetricsF metricsOf(const QModelIndex &cell, const QFont &rowFont)
{
    return QFontMetricsF(fontOf(cell, rowFont));
}

int textWidth(const QFontMetricsF &metrics, const QString &text)
{
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
}

// The widest of the ten digits that `digit` belongs to (the locale's digits need not be ASCII).
QChar widestDigitLike(QChar digit, const QFontMetricsF &metrics)
{
    const char16_t zero = digit.unicode() - static_cast<char16_t>(digit.digitValue());
    QChar widest(zero);
    for (char16_t other = zero + 1; other <= zero + 9; ++other) {
        if (metrics.horizontalAdvance(QChar(other)) > metrics.horizontalAdvance(widest))
            widest = QChar(other);
    }
    return widest;
}

QFontMetricsF drawnMetrics(const QAbstractItemView &view, const QModelIndex &cell)
{
    return QFontMetricsF(drawnFont(view, cell));
}

// What the tree draws before a cell of its tree column: a step per level, and one for the
// branch marks of the top rows when they have them.
int indentationOf(const QAbstractItemView &view, const QModelIndex &cell)
{
    const auto *tree = qobject_cast<const QTreeView *>(&view);
    if (!tree)
        return 0;
    const int treeColumn = tree->treePosition() < 0 ? tree->header()->logicalIndex(0) : tree->treePosition();
    if (cell.column() != treeColumn)
        return 0;
    int steps = tree->rootIsDecorated() ? 1 : 0;
    for (QModelIndex up = cell.parent(); up.isValid(); up = up.parent())
        ++steps;
    return steps * tree->indentation();
}

// The whole widths given to the parts in proportion to their weights, summing to `total`.
QList<int> proportionalShares(int total, const QList<int> &weights)
{
    qint64 sum = 0;
    for (const int weight : weights)
        sum += weight;
    QList<int> shares;
    qint64 before = 0;
    qint64 running = 0;
    for (const int weight : weights) {
        running += weight;
        const qint64 upTo = sum > 0 ? total * running / sum : 0;
        shares.append(static_cast<int>(upTo - before));
        before = upTo;
    }
    return shares;
}

} // namespace

QFont drawnFont(const QAbstractItemView &view, const QModelIndex &cell)
{
    return fontOf(cell, CatalogOutline::rowFont(view.font(), cell));
}

// A model that sets no look of its own draws every text in the cell's font.
QFont lookFont(const QAbstractItemView &view, const QModelIndex &cell)
{
    const int look = roleNumber(RecordItemRole::LookFont);
    return fontOf(cell, CatalogOutline::rowFont(view.font(), cell),
                  cell.data(look).isValid() ? look : Qt::FontRole);
}

void widenTo(QTreeView &view, int column, int cellWidth)
{
    widenTo(*view.header(), column, cellWidth);
}

void widenTo(QHeaderView &header, int column, int cellWidth)
{
    const int needed = std::max(cellWidth, titleWidth(header, column));
    if (needed > header.sectionSize(column))
        header.resizeSection(column, needed);
}

// Measured in the font the size hint takes: the row's drawn font (a group row's bold) is the
// outline's alone.
int aroundText(const QAbstractItemView &view, const QModelIndex &cell)
{
    return view.sizeHintForIndex(cell).width() -
           textWidth(metricsOf(cell, view.font()), cell.data().toString());
}

int drawnTextWidth(const QTreeView &view, const QModelIndex &cell)
{
    return textWidth(drawnMetrics(view, cell), cell.data().toString());
}

int formatTextWidth(const QTreeView &view, const QModelIndex &cell, const QStringList &samples)
{
    return widestSampleWidth(lookFont(view, cell), samples);
}

void widenFor(QTreeView &view, const QModelIndex &widestCell)
{
    if (widestCell.isValid())
        widenTo(view, widestCell.column(), aroundText(view, widestCell) + drawnTextWidth(view, widestCell));
}

int widenForFormat(QTreeView &view, const QModelIndex &cell, const QStringList &samples)
{
    if (!cell.isValid())
        return 0;
    const int need = aroundText(view, cell) + formatTextWidth(view, cell, samples);
    widenTo(view, cell.column(), need);
    return need;
}

int widestSampleWidth(const QFontMetricsF &metrics, const QStringList &samples)
{
    QHash<char16_t, QChar> widestOf;
    int widest = 0;
    for (QString sample : samples) {
        for (QChar &character : sample) {
            if (!character.isDigit())
                continue;
            const auto known = widestOf.constFind(character.unicode());
            character = known != widestOf.cend()
                            ? *known
                            : *widestOf.insert(character.unicode(), widestDigitLike(character, metrics));
        }
        widest = std::max(widest, textWidth(metrics, sample));
    }
    return widest;
}

int widestSampleWidth(const QFont &font, const QStringList &samples)
{
    // Pages measure the same formats in the same few fonts at every build: shaping the samples
    // took longer than a statement's read. The metrics' height keeps a font on another screen
    // resolution apart.
    static QHash<QString, int> known;
    const QFontMetricsF metrics(font);
    // The widest does not depend on the samples' order (a set's order may change between builds).
    QStringList sorted = samples;
    sorted.sort();
    const QString key = font.key() + QLatin1Char('|') + QString::number(metrics.height()) + QLatin1Char('|') +
                        sorted.join(QChar(0));
    const auto found = known.constFind(key);
    if (found != known.cend())
        return *found;
    // Few fonts and formats: the bound only guards against a caller measuring ever new texts.
    constexpr qsizetype kept = 256;
    if (known.size() >= kept)
        known.clear();
    // Each sample in the font it is drawn in (a locale's digits may stand upright).
    QStringList slanted;
    QStringList upright;
    for (const QString &sample : samples)
        (TextFont::standsUpright(font, sample) ? upright : slanted).append(sample);
    const int widest = upright.isEmpty()
                           ? widestSampleWidth(metrics, slanted)
                           : std::max(widestSampleWidth(metrics, slanted),
                                      widestSampleWidth(QFontMetricsF(TextFont::upright(font)), upright));
    return *known.insert(key, widest);
}

int widestTextWidth(const QFont &font, const QStringList &texts)
{
    WidestTexts widest(font);
    for (const QString &text : texts)
        widest.add(text);
    return widest.width();
}

int cellsNeed(const QAbstractItemView &view, const QModelIndex &cell, const QStringList &texts)
{
    return cell.isValid() ? cellsNeedAround(view, cell, widestTextWidth(lookFont(view, cell), texts)) : 0;
}

int cellsNeedAround(const QAbstractItemView &view, const QModelIndex &cell, int textWidth)
{
    if (!cell.isValid())
        return 0;
    // A table's grid line takes a pixel of each cell.
    const auto *table = qobject_cast<const QTableView *>(&view);
    const int grid = table && table->showGrid() ? 1 : 0;
    return indentationOf(view, cell) + aroundText(view, cell) + grid + textWidth;
}

namespace {

// Moves up to `wanted` from the columns above their needs to those below theirs (or to none:
// the room is given back to the view), in proportion to what each has spare and lacks.
void moveRoom(QList<int> &widths, const QList<int> &needs, int wanted, bool toLacking)
{
    QList<int> lacking;
    QList<int> spare;
    int lackingSum = 0;
    int spareSum = 0;
    for (qsizetype column = 0; column < widths.size(); ++column) {
        const int need = needs.value(column, -1);
        lacking.append(need >= 0 ? std::max(0, need - widths.at(column)) : 0);
        spare.append(need >= 0 ? std::max(0, widths.at(column) - need) : 0);
        lackingSum += lacking.last();
        spareSum += spare.last();
    }
    const int moved = std::min({wanted, spareSum, toLacking ? lackingSum : spareSum});
    if (moved <= 0)
        return;
    const QList<int> taken = proportionalShares(moved, spare);
    const QList<int> given = toLacking ? proportionalShares(moved, lacking) : QList<int>(widths.size(), 0);
    for (qsizetype column = 0; column < widths.size(); ++column)
        widths[column] += given.at(column) - taken.at(column);
}

} // namespace

QList<int> sharedWidths(QList<int> widths, const QList<int> &needs, int room)
{
    moveRoom(widths, needs, std::numeric_limits<int>::max(), true);
    const int shown = std::accumulate(widths.cbegin(), widths.cend(), 0);
    if (room >= 0 && shown > room)
        moveRoom(widths, needs, shown - room, false);
    return widths;
}

void shareRoom(const QAbstractItemView &view, QHeaderView &header, const QList<int> &cellNeeds,
               Sideways sideways)
{
    QList<int> widths;
    QList<int> needs;
    for (int column = 0; column < header.count(); ++column) {
        const bool hidden = header.isSectionHidden(column);
        widths.append(hidden ? 0 : header.sectionSize(column));
        const int cells = cellNeeds.value(column, -1);
        needs.append(cells < 0 || hidden ? -1 : std::max(cells, titleWidth(header, column)));
    }
    const QList<int> shared =
        sharedWidths(widths, needs, sideways == Sideways::Avoided ? view.viewport()->width() : -1);
    // A stretched last column follows the others by itself.
    const int stretched = header.stretchLastSection() ? header.logicalIndex(header.count() - 1) : -1;
    for (int column = 0; column < header.count(); ++column) {
        if (shared.at(column) != widths.at(column) && column != stretched)
            header.resizeSection(column, shared.at(column));
    }
}

void giveRest(const QAbstractItemView &view, QHeaderView &header, int giver, int minimum)
{
    if (giver < 0 || giver >= header.count())
        return;
    int others = 0;
    for (int column = 0; column < header.count(); ++column) {
        if (column != giver && !header.isSectionHidden(column))
            others += header.sectionSize(column);
    }
    header.resizeSection(giver, std::max(minimum, view.viewport()->width() - others));
}

} // namespace ColumnFit
