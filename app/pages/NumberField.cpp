#include "NumberField.h"

#include <Formatting.h>

#include <QLocale>

NumberField::NumberField(Style style, QWidget *parent) : QLineEdit(parent), m_style(style)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::editingFinished, this, &NumberField::endEdit);
}

void NumberField::setValue(double value)
{
    m_value = value;
    m_blank = false;
    setText(hasFocus() ? typingText(value) : displayText(value));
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
    if (!isModified())
        return false;
    endEdit();
    return true;
}

double NumberField::parse(const QString &text)
{
    QString plain = text;
    plain.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        plain.replace(point, QLatin1String("."));
    return Formatting::numberFromText(plain);
}

void NumberField::focusInEvent(QFocusEvent *event)
{
    if (!m_blank && !isReadOnly())
        setText(typingText(m_value));
    setModified(false);
    QLineEdit::focusInEvent(event);
}

void NumberField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_blank && !isModified())
        setText(displayText(m_value));
}

void NumberField::endEdit()
{
    if (!isModified())
        return;
    setModified(false);
    m_value = parse(text());
    m_blank = false;
    if (!hasFocus())
        setText(displayText(m_value));
    emit editEnded();
}

QString NumberField::displayText(double value) const
{
    return m_style == Style::Rate ? Formatting::rateText(value) : Formatting::amountText(value);
}

QString NumberField::typingText(double value) const
{
    QString text = QString::number(value, 'g', 15);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}
