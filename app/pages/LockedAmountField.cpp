#include "LockedAmountField.h"

#include "NumberField.h"
#include "ShellActions.h"

#include <AlertPresenter.h>

#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>

namespace {

// A padlock, shut or open.
QIcon lockIcon(bool shut)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.6));
    painter.setBrush(Qt::NoBrush);
    const QRectF shackle = shut ? QRectF(4.5, 1.5, 7, 9) : QRectF(8.5, 0.5, 7, 9);
    painter.drawArc(shackle, 0, 180 * 16);
    painter.drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), 8));
    painter.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), shut ? 8 : 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x55, 0x55, 0x55));
    painter.drawRoundedRect(QRectF(2.5, 7.5, 11, 8), 1.5, 1.5);
    return QIcon(pixmap);
}

} // namespace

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
    m_lock->setIcon(lockIcon(state == State::Locked));
}

double LockedAmountField::value() const
{
    return NumberField::parse(m_field->text()).value_or(0.0);
}

void LockedAmountField::setValue(double value)
{
    m_field->setText(NumberField::shownText(value));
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
