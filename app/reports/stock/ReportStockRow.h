#pragma once

#include "StockData.h"

#include <ReportRow.h>

// One line of the stock report: the heading line, a product group, a product or the grand
// total. Its name and unit are values, its base cost and its quantity and value on each
// warehouse of the build (by position) are figures, which the row tree sums into the groups.
class ReportStockRow : public ReportRow
{
    Q_OBJECT

public:
    explicit ReportStockRow(Kind kind, qint64 id = 0);

    // "title", "group", "product" or "total".
    QString type() const;
    bool folder() const { return kind() == Kind::Group; }
    QString unit() const { return valueForIdentifier(QStringLiteral("unit")).toString(); }
    Decimal cost() const { return figure(QStringLiteral("cost")); }
    // 6 points per level below the top.
    qint64 indent() const;
    // indent + 1 blanks, then the name.
    QString indentedName() const;

    // The figures of the warehouse at a position of the build.
    static QString amountIdentifier(qsizetype position);
    static QString sumIdentifier(qsizetype position);
    Decimal amount(qsizetype position) const { return figure(amountIdentifier(position)); }
    Decimal sum(qsizetype position) const { return figure(sumIdentifier(position)); }
    void setStock(qsizetype position, const Decimal &amount, const Decimal &sum);
};
