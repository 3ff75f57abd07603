#pragma once

#include <QLineEdit>

// A text field that holds a number: the value is kept as a number and only formatted for
// display (as an amount or as a rate), so nothing is ever read back from a display text. While
// the field has focus it shows the plain number for typing; a typed text becomes the value
// when the edit ends (or when `takePendingEdit` is called), an empty text giving 0.
class NumberField : public QLineEdit
{
    Q_OBJECT

public:
    enum class Style { Amount, Rate };

    explicit NumberField(Style style = Style::Amount, QWidget *parent = nullptr);

    double value() const { return m_value; }
    // Shows the value; never emits editEnded.
    void setValue(double value);
    // True while the field shows nothing (a new document's sum before anything is entered).
    bool isBlank() const { return m_blank; }
    void clearValue();

    // Takes a typed text that has not ended its edit yet; true when it did (editEnded emitted).
    bool takePendingEdit();

    // The number a user's text stands for: blanks dropped, the locale's decimal point read as
    // a point, then the leading number (0 when there is none).
    static double parse(const QString &text);

signals:
    // The user ended an edit that changed the text; value() holds the new number.
    void editEnded();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void endEdit();
    QString displayText(double value) const;
    QString typingText(double value) const;

    Style m_style;
    double m_value = 0;
    bool m_blank = true;
};
