#include "NotificationCenter.h"

#include "NotificationRegistration.h"

#include <QObject>

NotificationCenter::NotificationCenter() = default;

NotificationCenter::~NotificationCenter() = default;

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

Subscription NotificationCenter::observe(const QString &name, Handler handler)
{
    return observe(name, nullptr, std::move(handler));
}

Subscription NotificationCenter::observe(const QString &name, const QObject *sender, Handler handler)
{
    return Subscription(add(name, sender, std::move(handler)));
}

std::shared_ptr<NotificationCenter::Registration>
NotificationCenter::add(const QString &name, const QObject *sender, Handler handler)
{
    if (!handler)
        return nullptr;
    dropEnded();
    auto registration = std::make_shared<Registration>();
    registration->name = name;
    registration->fromAnySender = sender == nullptr;
    registration->sender = sender;
    registration->handler = std::move(handler);
    m_registrations.push_back(registration);
    return registration;
}

void NotificationCenter::post(const QString &name, QObject *sender, const QVariantMap &userInfo)
{
    const Notification notification{name, sender, userInfo};
    // Delivered from a copy: handlers may change the registrations, and a registration (with
    // the handler running) stays alive until the delivery has finished with it.
    dropEnded();
    std::vector<std::shared_ptr<Registration>> receivers;
    for (const auto &registration : m_registrations) {
        if (registration->matches(name, sender))
            receivers.push_back(registration);
    }
    for (const auto &registration : receivers) {
        if (!registration->removed)
            registration->handler(notification);
    }
}

void NotificationCenter::dropEnded()
{
    // A handle only flags its registration (its handler may be running); they leave the list here.
    std::erase_if(m_registrations, [](const std::shared_ptr<Registration> &r) { return r->removed; });
}
