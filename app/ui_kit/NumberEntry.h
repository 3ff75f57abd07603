#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QLineEdit;

// Makes a text field a number field within limits, for a window below the page layer. The text
// is read as every number field reads it (Formatting::typedValue: the user's decimal sign or a
// point, an empty text 0) and shown in the user's locale ("7,5" where the comma is the decimal
// sign). A text that is no number within the limits stays as typed, for its window to refuse in
// the words of `refusal`; it is never read as another number nor put back in silence.
class NumberEntry : public QObject
{
    Q_OBJECT

public:
    // Attaches to the field (and is owned by it).
    NumberEntry(QLineEdit *field, double lowest, double highest, int decimals);

    // Shows the value in the locale's form.
    void setValue(double value);
    // The number the field shows; nothing when its text is no number within the limits.
    std::optional<double> value() const;
    // Why the text is refused, the field called `name`; "" while value() holds a number.
    QString refusal(const QString &name) const;

    // The locale the field writes: the user's, without group separators.
    static QLocale locale();

signals:
    // The user ended an edit; a number taken is shown again in the locale's form.
    void editEnded();

private:
    void endEdit();
    bool hasAllowedDecimals(double number) const;

    QLineEdit *m_field;
    double m_lowest;
    double m_highest;
    int m_decimals;
};
