#include "ReportColumn.h"

#include "Formatting.h"
#include "ModelsProtocol.h"

#include <Decimal.h>

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>

namespace {
bool isBlank(const QVariant &value)
{
    return !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}
} // namespace

ReportColumn ReportColumn::plain(const QString &identifier, const QString &title, qreal printWidth)
{
    ReportColumn column;
    column.identifier = identifier;
    column.title = title;
    column.printWidth = printWidth;
    return column;
}

ReportColumn ReportColumn::amount(const QString &identifier, const QString &title, qreal printWidth)
{
    ReportColumn column = plain(identifier, title, printWidth);
    column.format = Format::Amount;
    column.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return column;
}

ReportColumn ReportColumn::date(const QString &identifier, const QString &title, qreal printWidth)
{
    ReportColumn column = plain(identifier, title, printWidth);
    column.format = Format::Date;
    column.alignment = Qt::AlignCenter;
    return column;
}

ReportColumn &&ReportColumn::redWhenNegative() &&
{
    style = [copy = *this, own = style](const ModelsProtocol &row, int role) -> QVariant {
        if (role == Qt::ForegroundRole && copy.isNegative(row))
            return QColor(Qt::red);
        return own ? own(row, role) : QVariant();
    };
    return std::move(*this);
}

QString ReportColumn::formatted(const QVariant &value, Format format)
{
    if (isBlank(value))
        return {};
    const bool isDecimal = value.metaType() == QMetaType::fromType<Decimal>();
    switch (format) {
    case Format::Amount:
        return isDecimal ? Formatting::amountText(value.value<Decimal>()) : value.toString();
    case Format::Rate:
        return Formatting::rateText(value.toDouble());
    case Format::Number:
        return Formatting::plainNumberText(value.toDouble());
    case Format::Percent:
        return Formatting::percentText(value.toDouble());
    case Format::Date:
        return Formatting::shortDateText(value.toDateTime());
    case Format::DateTime:
        return Formatting::shortDateTimeText(value.toDateTime());
    case Format::YesNo:
        return value.toBool() ? QCoreApplication::translate("ReportColumn", "yes")
                              : QCoreApplication::translate("ReportColumn", "no");
    case Format::Text:
        break;
    }
    return value.toString();
}

QString ReportColumn::cellText(const ModelsProtocol &row) const
{
    return text ? text(row) : formatted(row.valueForIdentifier(identifier), format);
}

bool ReportColumn::isNegative(const ModelsProtocol &row) const
{
    const QVariant value = row.valueForIdentifier(identifier);
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>().isNegative();
    return value.metaType() == QMetaType::fromType<double>() && value.toDouble() < 0;
}

QColor ReportColumn::foreground(const ModelsProtocol &row) const
{
    return style ? style(row, Qt::ForegroundRole).value<QColor>() : QColor();
}

RecordColumn ReportColumn::recordColumn() const
{
    RecordColumn column = RecordColumn::plain(identifier, title);
    column.alignment = alignment;
    column.text = [copy = *this](const QObject &record, const QVariant &) {
        const auto *row = dynamic_cast<const ModelsProtocol *>(&record);
        return row ? copy.cellText(*row) : QString();
    };
    if (style) {
        column.style = [style = style](const QObject &record, int role) {
            const auto *row = dynamic_cast<const ModelsProtocol *>(&record);
            return row ? style(*row, role) : QVariant();
        };
    }
    return column;
}
