#pragma once

#include <Subscription.h>

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class NotificationCenter;
class TaggedPopUpButton;
struct Notification;

// A record added from inside an editor through another catalog's own editor (an employee
// from the counterparty or warehouse editor). The adder, set by the composition root since
// the layers cannot see each other, opens that editor; the editor's button shows only while
// there is one. The record the other catalog announces after storing it is chosen by name in
// the pop-up; the other editor's cancel notification ends the wait.
class NestedAdd
{
public:
    using Adder = std::function<void(QWidget *anchor)>;

    NestedAdd(NotificationCenter &center, const QString &cancelNotification);
    NestedAdd(const NestedAdd &) = delete;
    NestedAdd &operator=(const NestedAdd &) = delete;

    // The button that asks for the add (hidden while there is no adder).
    void setButton(QWidget *button);
    void setAdder(Adder adder);
    // Opens the other editor under the anchor and waits for its record.
    void open(QWidget *anchor);
    bool isWaiting() const { return m_waiting; }
    // While waiting, chooses the record the notification announces in `popUp` (by its "id"
    // detail, else its "name" detail or the name of its object) and ends the wait.
    void chooseAnnounced(const Notification &notification, TaggedPopUpButton &popUp);

private:
    Adder m_adder;
    QPointer<QWidget> m_button;
    bool m_waiting = false;
    Subscription m_cancelled;
};
