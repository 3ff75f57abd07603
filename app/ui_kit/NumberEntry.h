#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QLineEdit;

// Makes a text field a number field in the user's locale ("7,5" where the comma is the decimal
// sign), within limits: typing anything else is refused, and a field left half-typed (empty, a
// lone sign) goes back to the last number it showed. So the number read is always the one shown.
class NumberEntry : public QObject
{
    Q_OBJECT

public:
    // Attaches to the field (and is owned by it).
    NumberEntry(QLineEdit *field, double lowest, double highest, int decimals);

    double lowest() const { return m_lowest; }
    double highest() const { return m_highest; }

    // Shows the value in the locale's form.
    void setValue(double value);
    // The number the field shows; nothing when its text is no number within the limits.
    std::optional<double> value() const;

    // The locale the field reads and writes: the user's, without group separators.
    static QLocale locale();

private:
    QLineEdit *m_field;
    double m_lowest;
    double m_highest;
    int m_decimals;
    QString m_lastShown;
};
