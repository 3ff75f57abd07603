#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// An amount that posting owns (a counterparty's or employee's balance, a product's base
// cost) in an editor: open for a new record, locked for a stored one, and unlocked only
// through a sheet answered "Proceed". While locked, the write puts back the value as stored
// (the editor asks isLocked()). An emptied field reads 0 when its editing ends; the text is read
// whole, as NumberField reads it, and the editor refuses one that is no number.
class LockedAmountField : public QWidget
{
    Q_OBJECT

public:
    enum class State { Open, Locked, Unlocked };

    LockedAmountField(const QString &sheetMessage, const QString &sheetInformative,
                      QWidget *parent = nullptr);

    // A new record: field enabled, lock off and disabled.
    void setOpen();
    // A stored record: field disabled, lock on and enabled.
    void setLocked();
    State state() const { return m_state; }
    bool isLocked() const { return m_state == State::Locked; }

    double value() const;
    void setValue(double value);

    QLineEdit *field() const { return m_field; }
    QToolButton *lockButton() const { return m_lock; }

private:
    void onLockToggled(bool locked);
    void apply(State state);

    QString m_message;
    QString m_informative;
    QLineEdit *m_field;
    QToolButton *m_lock;
    State m_state = State::Open;
};
