#include "DateField.h"

#include <QKeyEvent>
#include <QLineEdit>

DateField::DateField(QWidget *parent) : QDateTimeEdit(parent)
{
    lineEdit()->installEventFilter(this);
}

// One Tab stop for the whole date: the sections are reached with the arrow keys.
bool DateField::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    const bool left = event->key() == Qt::Key_Left;
    if ((left || event->key() == Qt::Key_Right) && event->modifiers() == Qt::NoModifier) {
        selectSection(currentSectionIndex() + (left ? -1 : 1));
        event->accept();
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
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
    if (!lineEdit()->hasSelectedText())
        selectSection(currentSectionIndex());
    return true;
}
