#include "ColumnFit.h"

#include "CatalogOutline.h"

#include <QHash>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTreeView>

#include <algorithm>
#include <cmath>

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

QFont fontOf(const QModelIndex &cell, const QFont &rowFont)
{
    const QVariant font = cell.data(Qt::FontRole);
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

QFont drawnFont(const QTreeView &view, const QModelIndex &cell)
{
    return fontOf(cell, CatalogOutline::rowFont(view.font(), cell));
}

QFontMetricsF drawnMetrics(const QTreeView &view, const QModelIndex &cell)
{
    return QFontMetricsF(drawnFont(view, cell));
}

} // namespace

void widenTo(QTreeView &view, int column, int cellWidth)
{
    const int needed = std::max(cellWidth, titleWidth(*view.header(), column));
    if (needed > view.columnWidth(column))
        view.setColumnWidth(column, needed);
}

// Measured in the font the size hint takes: the row's drawn font (a group row's bold) is the
// outline's alone.
int aroundText(const QTreeView &view, const QModelIndex &cell)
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
    return widestSampleWidth(drawnFont(view, cell), samples);
}

void widenFor(QTreeView &view, const QModelIndex &widestCell)
{
    if (widestCell.isValid())
        widenTo(view, widestCell.column(), aroundText(view, widestCell) + drawnTextWidth(view, widestCell));
}

void widenForFormat(QTreeView &view, const QModelIndex &cell, const QStringList &samples)
{
    if (cell.isValid())
        widenTo(view, cell.column(), aroundText(view, cell) + formatTextWidth(view, cell, samples));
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
    return *known.insert(key, widestSampleWidth(metrics, samples));
}

} // namespace ColumnFit
