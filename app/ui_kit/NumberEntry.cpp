#include "NumberEntry.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>

#include <cmath>
#include <functional>

namespace {

// A half-typed number is mended by putting back what the field last showed; the line edit
// asks for that when it loses focus or Return is pressed.
class RestoringValidator : public QDoubleValidator
{
public:
    RestoringValidator(double lowest, double highest, int decimals, QObject *parent,
                       std::function<QString()> lastShown)
        : QDoubleValidator(lowest, highest, decimals, parent), m_lastShown(std::move(lastShown))
    {
        setNotation(QDoubleValidator::StandardNotation);
    }

    void fixup(QString &input) const override { input = m_lastShown(); }

    // A whole number takes no decimal sign at all (the base lets "4," through as 4).
    State validate(QString &input, int &position) const override
    {
        if (decimals() == 0 && input.contains(locale().decimalPoint()))
            return Invalid;
        return QDoubleValidator::validate(input, position);
    }

private:
    std::function<QString()> m_lastShown;
};

} // namespace

NumberEntry::NumberEntry(QLineEdit *field, double lowest, double highest, int decimals)
    : QObject(field), m_field(field), m_lowest(lowest), m_highest(highest), m_decimals(decimals)
{
    auto *validator = new RestoringValidator(lowest, highest, decimals, this, [this] { return m_lastShown; });
    validator->setLocale(locale());
    field->setValidator(validator);
    m_lastShown = field->text();
    connect(field, &QLineEdit::editingFinished, this, [this] { m_lastShown = m_field->text(); });
}

QLocale NumberEntry::locale()
{
    QLocale userLocale;
    userLocale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return userLocale;
}

void NumberEntry::setValue(double value)
{
    m_lastShown = locale().toString(value, 'f', QLocale::FloatingPointShortest);
    m_field->setText(m_lastShown);
}

std::optional<double> NumberEntry::value() const
{
    bool isNumber = false;
    const double number = locale().toDouble(m_field->text().trimmed(), &isNumber);
    if (!isNumber || !std::isfinite(number) || number < m_lowest || number > m_highest)
        return std::nullopt;
    const double scale = std::pow(10.0, m_decimals);
    if (std::abs(number * scale - std::round(number * scale)) > 1e-6)
        return std::nullopt; // more decimals than the field takes
    return number;
}
