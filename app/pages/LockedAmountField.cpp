#include "LockedAmountField.h"

#include "ShellActions.h"

#include <AlertPresenter.h>
#include <Formatting.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

LockedAmountField::LockedAmountField(const QString &sheetMessage, const QString &sheetInformative,
                                     QWidget *parent)
    : QWidget(parent), m_message(sheetMessage), m_informative(sheetInformative), m_field(new QLineEdit(this)),
      m_lock(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_lock);
    m_field->setAlignment(Qt::AlignRight);
    m_lock->setCheckable(true);
    m_lock->setToolTip(tr("Lock"));
    connect(m_lock, &QToolButton::clicked, this, &LockedAmountField::onLockToggled);
    connect(m_field, &QLineEdit::editingFinished, this, [this] {
        if (m_field->text().isEmpty())
            setValue(0);
    });
    apply(State::Open);
}

void LockedAmountField::setOpen()
{
    apply(State::Open);
}

void LockedAmountField::setLocked()
{
    apply(State::Locked);
}

void LockedAmountField::apply(State state)
{
    m_state = state;
    m_field->setEnabled(state != State::Locked);
    m_lock->setChecked(state == State::Locked);
    m_lock->setEnabled(state != State::Open);
    m_lock->setText(state == State::Locked ? QStringLiteral("\U0001F512") : QStringLiteral("\U0001F513"));
}

double LockedAmountField::value() const
{
    return Formatting::numberFromText(m_field->text());
}

void LockedAmountField::setValue(double value)
{
    m_field->setText(QString::number(value, 'f', 2));
}

void LockedAmountField::onLockToggled(bool locked)
{
    if (locked) {
        apply(State::Locked);
        return;
    }
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.messageText = m_message;
    request.informativeText = m_informative;
    request.buttons = {tr("Proceed"), tr("Cancel")};
    // The sheet runs on the main window, under the popover that holds the field.
    QWidget *sheetWindow = ShellActions::current().mainWindow();
    if (!sheetWindow)
        sheetWindow = window();
    QPointer<LockedAmountField> self(this);
    AlertPresenter::current().beginSheet(request, sheetWindow, [self](int answer) {
        if (self)
            self->apply(answer == AlertRequest::firstButton ? State::Unlocked : State::Locked);
    });
}
