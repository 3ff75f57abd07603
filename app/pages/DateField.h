#pragma once

#include <QDateTimeEdit>

// A date (and time) field typed as one: Tab enters and leaves it as any other field, Left and
// Right go from section to section (day, month, year, ...), and a click selects the section under
// it, so that typed digits ("01" into the day) replace the section rather than being refused
// beside its old digits. A month shown by name ("Dec") takes its number typed as digits too, as
// a month shown in digits does: "11" is November, and the field goes on to the next section.
// Right just after digits went on so stays on the section they went on to: "01", Right, "11"
// is the first of November, never the year 11. A date separator typed just then is the one the
// field passed already and goes nowhere ("01.11.26" is the first of November); one typed elsewhere
// goes on to the next section, never out of the field.
class DateField : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit DateField(QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void selectSection(int index);
    bool takesMonthDigit(const QKeyEvent &event) const;
    void typeMonthDigit(QChar digit);
    bool isSeparator(const QKeyEvent &event) const;
    static bool isDigit(const QKeyEvent &event);

    // The digits typed into a month shown by name, while a second one may follow ("1" of "12").
    QString m_monthDigits;
    // The last key was a digit that completed its section and went on to the next.
    bool m_advanced = false;
    // A typed separator is being read: the request for the next field it makes means the next section.
    bool m_readingSeparator = false;
};
