#include "ReportStockRow.h"

#include <ReportRowTree.h>

ReportStockRow::ReportStockRow(Kind kind, qint64 id)
    : ReportRow(kind, id, kind == Kind::Item ? QStringLiteral("Product") : QStringLiteral("ProductGroup"))
{}

QString ReportStockRow::type() const
{
    switch (kind()) {
    case Kind::Title:
        return QStringLiteral("title");
    case Kind::Group:
        return QStringLiteral("group");
    case Kind::Total:
        return QStringLiteral("total");
    case Kind::Item:
        break;
    }
    return QStringLiteral("product");
}

qint64 ReportStockRow::indent() const
{
    return 6 * ReportRowTree::depthOf(*this);
}

QString ReportStockRow::indentedName() const
{
    return QString(indent() + 1, QLatin1Char(' ')) + name();
}

QString ReportStockRow::amountIdentifier(qsizetype position)
{
    return QStringLiteral("amount_") + QString::number(position);
}

QString ReportStockRow::sumIdentifier(qsizetype position)
{
    return QStringLiteral("sum_") + QString::number(position);
}

void ReportStockRow::setStock(qsizetype position, const Decimal &amount, const Decimal &sum)
{
    setFigure(amountIdentifier(position), amount);
    setFigure(sumIdentifier(position), sum);
}
