#include "NumberField.h"

#include <Decimal.h>
#include <DecimalHandler.h>
#include <Formatting.h>
#include <RecordColors.h>

#include <QLocale>
#include <QPalette>

namespace {
// The look a field had before it was marked, kept on the field itself.
const char *const unmarkedPalette = "numberFieldUnmarkedPalette";
} // namespace

NumberField::NumberField(Style style, QWidget *parent) : QLineEdit(parent), m_style(style)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::editingFinished, this, &NumberField::endEdit);
}

void NumberField::setValue(double value)
{
    m_value = value;
    m_blank = false;
    setText(hasFocus() ? Formatting::typingText(value) : displayText(value));
    setModified(false);
}

void NumberField::clearValue()
{
    m_value = 0;
    m_blank = true;
    clear();
    setModified(false);
}

bool NumberField::takePendingEdit()
{
    return isModified() && endEdit();
}

std::optional<double> NumberField::parse(const QString &text)
{
    return Formatting::typedValue(text);
}

std::optional<double> NumberField::currentNumber() const
{
    if (!isModified())
        return m_value;
    const std::optional<double> number = parse(text());
    if (!number || !accepts(*number))
        return std::nullopt;
    return number;
}

void NumberField::focusInEvent(QFocusEvent *event)
{
    if (!m_blank && !isReadOnly())
        setText(Formatting::typingText(m_value));
    setModified(false);
    QLineEdit::focusInEvent(event);
}

void NumberField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_blank && !isModified())
        setText(displayText(m_value));
}

bool NumberField::endEdit()
{
    if (!isModified())
        return false;
    setModified(false);
    const QString typed = text();
    const std::optional<double> number = parse(typed);
    if (!number || !accepts(*number)) {
        refuse(typed);
        if (m_blank)
            clear();
        else
            setText(hasFocus() ? Formatting::typingText(m_value) : displayText(m_value));
        return false;
    }
    m_refused = false;
    clearRefusal(*this);
    m_value = *number;
    m_blank = false;
    if (!hasFocus())
        setText(displayText(m_value));
    emit editEnded();
    return true;
}

// A rate is a number above 0 once rounded to the four places rates keep.
bool NumberField::accepts(double value) const
{
    return m_style != Style::Rate || Decimal::fromDouble(value).rounded(
                                         DecimalHandler(DecimalHandler::Mode::Bankers, 4)) > Decimal::zero();
}

void NumberField::refuse(const QString &text)
{
    m_refused = true;
    markRefused(*this, m_style == Style::Rate ? tr("\"%1\" is not a rate above 0.").arg(text)
                                              : notANumberText(text));
}

void NumberField::markRefused(QLineEdit &field, const QString &reason)
{
    if (!field.property(unmarkedPalette).isValid())
        field.setProperty(unmarkedPalette, field.palette());
    QPalette marked = field.property(unmarkedPalette).value<QPalette>();
    marked.setColor(QPalette::Text, refusedTextColor());
    marked.setColor(QPalette::Base, refusedBaseColor());
    field.setPalette(marked);
    field.setToolTip(reason);
}

void NumberField::clearRefusal(QLineEdit &field)
{
    const QVariant unmarked = field.property(unmarkedPalette);
    if (!unmarked.isValid())
        return;
    field.setPalette(unmarked.value<QPalette>());
    field.setProperty(unmarkedPalette, QVariant());
    field.setToolTip(QString());
}

QString NumberField::notANumberText(const QString &text)
{
    return tr("\"%1\" is not a number that can be stored.").arg(text);
}

QColor NumberField::refusedTextColor()
{
    return RecordColors::alertRed();
}

QColor NumberField::refusedBaseColor()
{
    return QColor(255, 228, 228);
}

QString NumberField::shownText(double value, Style style)
{
    return style == Style::Rate ? Formatting::rateText(value) : Formatting::amountText(value);
}
