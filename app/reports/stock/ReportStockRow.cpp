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

namespace {

// Made once per position and shared: rows are filled, summed and painted by position.
QString identifierAt(QStringList &made, QLatin1String prefix, qsizetype position)
{
    while (made.size() <= position)
        made.append(prefix + QString::number(made.size()));
    return made.at(position);
}

} // namespace

QString ReportStockRow::amountIdentifier(qsizetype position)
{
    static QStringList made;
    return identifierAt(made, QLatin1String("amount_"), position);
}

QString ReportStockRow::sumIdentifier(qsizetype position)
{
    static QStringList made;
    return identifierAt(made, QLatin1String("sum_"), position);
}

void ReportStockRow::setStock(qsizetype position, const Decimal &amount, const Decimal &sum)
{
    setFigure(amountIdentifier(position), amount);
    setFigure(sumIdentifier(position), sum);
}
