#include "NumberEntry.h"

#include <Formatting.h>

#include <QLineEdit>
#include <QLocale>
#include <QVariant>

#include <cmath>

NumberEntry::NumberEntry(QLineEdit *field, double lowest, double highest, int decimals)
    : QObject(field), m_field(field), m_lowest(lowest), m_highest(highest), m_decimals(decimals)
{
    connect(field, &QLineEdit::editingFinished, this, &NumberEntry::endEdit);
}

QLocale NumberEntry::locale()
{
    QLocale userLocale;
    userLocale.setNumberOptions(QLocale::OmitGroupSeparator);
    return userLocale;
}

void NumberEntry::setValue(double value)
{
    m_field->setText(locale().toString(value, 'f', QLocale::FloatingPointShortest));
}

std::optional<double> NumberEntry::value() const
{
    const std::optional<double> number = Formatting::typedValue(QVariant(m_field->text()));
    if (!number || *number < m_lowest || *number > m_highest || !hasAllowedDecimals(*number))
        return std::nullopt;
    return number;
}

bool NumberEntry::hasAllowedDecimals(double number) const
{
    const double scale = std::pow(10.0, m_decimals);
    return std::abs(number * scale - std::round(number * scale)) <= 1e-6;
}

QString NumberEntry::refusal(const QString &name) const
{
    if (value())
        return {};
    const QLocale shown = locale();
    const QString lowest = shown.toString(m_lowest);
    const QString highest = shown.toString(m_highest);
    if (m_decimals == 0)
        return tr("%1 must be a whole number from %2 to %3.").arg(name, lowest, highest);
    const std::optional<double> number = Formatting::typedValue(QVariant(m_field->text()));
    if (number && *number >= m_lowest && *number <= m_highest)
        return tr("%1 takes at most %2 decimals.").arg(name).arg(m_decimals);
    return tr("%1 must be a number from %2 to %3.").arg(name, lowest, highest);
}

void NumberEntry::endEdit()
{
    // The number is shown as the field writes it, so the user sees how the text was read.
    if (const std::optional<double> number = value())
        setValue(*number);
    emit editEnded();
}
