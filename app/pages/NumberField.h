#pragma once

#include <QColor>
#include <QLineEdit>

#include <optional>

// A text field that holds a number: the value is kept as a number and only formatted for
// display (as an amount or as a rate), so nothing is ever read back from a display text. While
// the field has focus it shows the plain number for typing; a typed text becomes the value
// when the edit ends (or when `takePendingEdit` is called), an empty text giving 0. A text
// that is no number (Formatting::typedNumber) is refused: the old value stays and is shown
// again, and the field is marked (`isRefused`, red, the refused text in its tool tip) until
// the next accepted edit. A rate field also refuses a rate that is not above 0.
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

    // Takes a typed text that has not ended its edit yet; true when it became the value
    // (editEnded emitted).
    bool takePendingEdit();
    // True while the field is marked for a refused text.
    bool isRefused() const { return m_refused; }
    // The number the field stands for as it stands, a text still being typed included (an empty
    // text is 0); nothing while that text is no number the field would take. Checks that follow
    // each keystroke read this, the value changes only when the edit ends.
    std::optional<double> currentNumber() const;

    // The number a user's text stands for (an empty text is 0); nothing when it is no number.
    static std::optional<double> parse(const QString &text);
    // What a number field shows for a value; a line edit that keeps its own text (a catalog
    // editor's) shows a value with it too, so every field writes the user's decimal sign.
    static QString shownText(double value, Style style = Style::Amount);
    // Marks any line edit for a refused text (red, `reason` in its tool tip), or clears the mark;
    // the field's own look comes back when the mark is cleared.
    static void markRefused(QLineEdit &field, const QString &reason);
    static void clearRefusal(QLineEdit &field);
    static QString notANumberText(const QString &text);
    // The colours of a refused text and of what it is typed on (a field or a table cell).
    static QColor refusedTextColor();
    static QColor refusedBaseColor();

signals:
    // The user ended an edit that changed the text; value() holds the new number.
    void editEnded();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool endEdit();
    QString displayText(double value) const { return shownText(value, m_style); }
    bool accepts(double value) const;
    void refuse(const QString &text);

    Style m_style;
    double m_value = 0;
    bool m_blank = true;
    bool m_refused = false;
};
