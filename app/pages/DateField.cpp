#include "DateField.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

DateField::DateField(QWidget *parent) : QDateTimeEdit(parent)
{
    lineEdit()->installEventFilter(this);
}

// One Tab stop for the whole date: the sections are reached with the arrow keys. A separator typed
// asks the same of the field; it goes to the next section instead.
bool DateField::focusNextPrevChild(bool next)
{
    if (m_readingSeparator) {
        selectSection(currentSectionIndex() + 1);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    const bool advancedBefore = std::exchange(m_advanced, false);
    const int section = currentSectionIndex();
    if (takesMonthDigit(*event)) {
        typeMonthDigit(event->text().at(0));
        m_advanced = currentSectionIndex() != section;
        event->accept();
        return;
    }
    m_monthDigits.clear();
    if (advancedBefore && isSeparator(*event)) {
        event->accept();
        return;
    }
    const bool left = event->key() == Qt::Key_Left;
    if ((left || event->key() == Qt::Key_Right) && event->modifiers() == Qt::NoModifier) {
        // The digits that completed a section went on to the next one already: Right goes
        // there, not past it, so the next digits are the section the user moved to.
        selectSection(section + (left ? -1 : (advancedBefore ? 0 : 1)));
        event->accept();
        return;
    }
    m_readingSeparator = isSeparator(*event);
    QDateTimeEdit::keyPressEvent(event);
    m_readingSeparator = false;
    m_advanced = isDigit(*event) && currentSectionIndex() != section;
}

// A character the display format puts between its sections (".", "/", ":", a blank).
bool DateField::isSeparator(const QKeyEvent &event) const
{
    if (event.text().size() != 1)
        return false;
    const QChar typed = event.text().at(0);
    return typed.isPrint() && !typed.isLetterOrNumber() && displayFormat().contains(typed);
}

bool DateField::isDigit(const QKeyEvent &event)
{
    return event.text().size() == 1 && event.text().at(0).isDigit();
}

void DateField::focusInEvent(QFocusEvent *event)
{
    m_monthDigits.clear();
    m_advanced = false;
    QDateTimeEdit::focusInEvent(event);
}

// A month shown in digits takes them as any number section; one shown by name would refuse them.
bool DateField::takesMonthDigit(const QKeyEvent &event) const
{
    if (!isDigit(event) || currentSection() != MonthSection)
        return false;
    const QString shown = sectionText(MonthSection);
    return !shown.isEmpty() && shown.at(0).isLetter();
}

// As a two-digit number section reads its digits: a "0" or "1" may begin a two-digit month and
// waits for the next; a digit that cannot continue what was typed starts the month anew.
void DateField::typeMonthDigit(QChar digit)
{
    QString typed = m_monthDigits + digit;
    if (typed.toInt() > 12 || typed == QLatin1String("00"))
        typed = QString(digit);
    const int month = typed.toInt();
    const bool complete = typed.size() == 2 || month > 1;
    m_monthDigits = complete ? QString() : typed;
    if (month >= 1) {
        const QDate shown = date();
        const int year = shown.year();
        setDate(QDate(year, month, qMin(shown.day(), QDate(year, month, 1).daysInMonth())));
    }
    selectSection(currentSectionIndex() + (complete && currentSectionIndex() + 1 < sectionCount() ? 1 : 0));
}

void DateField::selectSection(int index)
{
    if (index < 0 || index >= sectionCount())
        return;
    setCurrentSectionIndex(index);
    setSelectedSection(currentSection());
}

// The click places the cursor first; the section it fell in is then selected, unless the user
// dragged over a text of their own.
bool DateField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != lineEdit() || event->type() != QEvent::MouseButtonRelease)
        return QDateTimeEdit::eventFilter(watched, event);
    static_cast<QObject *>(lineEdit())->event(event);
    m_monthDigits.clear();
    m_advanced = false;
    if (!lineEdit()->hasSelectedText())
        selectSection(currentSectionIndex());
    return true;
}
