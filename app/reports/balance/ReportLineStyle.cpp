#include "ReportLineStyle.h"

namespace ReportLineStyle {

QColor blue()
{
    return QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f);
}

QFont emphasis(int pointSize)
{
    return QFont(QStringLiteral("Helvetica"), pointSize, QFont::Bold, true);
}

QVariant nameAlignment(const QString &identifier, bool closing)
{
    if (closing && identifier == QLatin1String("name"))
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

} // namespace ReportLineStyle
