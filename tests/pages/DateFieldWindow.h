#pragma once

#include <DateField.h>
#include <DateSections.h>
#include <KeyboardTyping.h>
#include <WithLocale.h>

#include <QApplication>
#include <QLineEdit>

#include <optional>

// A date field made in a locale, before a line edit, in a shown and active window.
class DateFieldWindow
{
public:
    explicit DateFieldWindow(const QLocale &locale) : m_inLocale(locale)
    {
        field = new DateField(&m_window);
        m_after = new QLineEdit(&m_window);
        field->setGeometry(0, 30, 320, 26);
        m_after->move(0, 60);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        sections = DateSections::of(field->displayFormat());
    }

    // The field holds the moment set from the program, nothing typed, and is entered with Tab.
    void reset(const QDateTime &moment)
    {
        m_after->setFocus();
        field->setDateTime(moment);
        field->setFocus(Qt::TabFocusReason);
    }

    // Tab out of the field.
    static void leave() { KeyboardTyping().press(Qt::Key_Tab); }

    QLineEdit *edit() const { return field->findChild<QLineEdit *>(); }

    DateField *field = nullptr;
    std::optional<DateSections> sections;

private:
    WithLocale m_inLocale;
    QWidget m_window;
    QLineEdit *m_after = nullptr;
};
