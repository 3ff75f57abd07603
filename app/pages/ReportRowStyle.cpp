#include "ReportRowStyle.h"

#include <ReportRow.h>

namespace ReportRowStyle {

QColor blue()
{
    return QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f);
}

QFont emphasis(int pointSize)
{
    return QFont(QStringLiteral("Helvetica"), pointSize, QFont::Bold, true);
}

bool isSummary(const ReportRow &row)
{
    return row.kind() != ReportRow::Kind::Item || !row.children().isEmpty();
}

QVariant nameAlignment(const QString &identifier, bool closing)
{
    if (closing && identifier == QLatin1String("name"))
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant of(const ReportRow &row, const QString &identifier, int role)
{
    if (!isSummary(row))
        return {};
    switch (role) {
    case Qt::FontRole:
        return emphasis();
    case Qt::ForegroundRole:
        return blue();
    case Qt::TextAlignmentRole:
        return nameAlignment(identifier,
                             row.kind() == ReportRow::Kind::Total || row.kind() == ReportRow::Kind::Title);
    default:
        return {};
    }
}

} // namespace ReportRowStyle
