#include "NestedAdd.h"

#include <NotificationCenter.h>
#include <TaggedPopUpButton.h>

namespace {

QString announcedName(const Notification &notification)
{
    if (notification.userInfo.contains(QStringLiteral("name")))
        return notification.userInfo.value(QStringLiteral("name")).toString();
    return notification.object ? notification.object->property("name").toString() : QString();
}

} // namespace

NestedAdd::NestedAdd(NotificationCenter &center, const QString &cancelNotification)
{
    m_cancelled = center.observe(cancelNotification, [this](const Notification &) { m_waiting = false; });
}

void NestedAdd::setButton(QWidget *button)
{
    m_button = button;
    if (m_button)
        m_button->setVisible(static_cast<bool>(m_adder));
}

void NestedAdd::setAdder(Adder adder)
{
    m_adder = std::move(adder);
    setButton(m_button);
}

void NestedAdd::open(QWidget *anchor)
{
    if (!m_adder)
        return;
    m_waiting = true;
    m_adder(anchor);
}

void NestedAdd::chooseAnnounced(const Notification &notification, TaggedPopUpButton &popUp)
{
    if (!m_waiting)
        return;
    // An id is exact where names may repeat.
    const QVariant id = notification.userInfo.value(QStringLiteral("id"));
    const QString name = announcedName(notification);
    if (id.isValid())
        popUp.selectTag(id.toLongLong());
    else if (name.isEmpty())
        return;
    else if (const int index = popUp.findText(name); index >= 0)
        popUp.setCurrentIndex(index);
    m_waiting = false;
}
