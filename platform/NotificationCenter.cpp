#include "NotificationCenter.h"

#include <QObject>
#include <QPointer>

struct NotificationCenter::Registration
{
    const void *observer = nullptr;
    QString name;
    bool fromAnySender = true;
    // Tracked, so that another object later living at the same address is not taken for it.
    QPointer<const QObject> sender;
    Handler handler;
    bool removed = false;

    bool matches(const QString &postedName, const QObject *postedSender) const
    {
        return name == postedName && (fromAnySender || (sender && sender.data() == postedSender));
    }
};

NotificationCenter::NotificationCenter() = default;

NotificationCenter::~NotificationCenter() = default;

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void *observer, const QString &name, const QObject *sender,
                                     Handler handler)
{
    if (!handler)
        return;
    auto registration = std::make_shared<Registration>();
    registration->observer = observer;
    registration->name = name;
    registration->fromAnySender = sender == nullptr;
    registration->sender = sender;
    registration->handler = std::move(handler);
    m_registrations.push_back(std::move(registration));
}

void NotificationCenter::removeObserver(const void *observer)
{
    removeWhere([observer](const Registration &r) { return r.observer == observer; });
}

void NotificationCenter::removeObserver(const void *observer, const QString &name)
{
    removeWhere(
        [observer, &name](const Registration &r) { return r.observer == observer && r.name == name; });
}

void NotificationCenter::removeWhere(const std::function<bool(const Registration &)> &condition)
{
    std::erase_if(m_registrations, [&condition](const std::shared_ptr<Registration> &registration) {
        // A delivery in progress holds its own list; the flag keeps it from calling this one.
        registration->removed = registration->removed || condition(*registration);
        return registration->removed;
    });
}

void NotificationCenter::post(const QString &name, QObject *sender, const QVariantMap &userInfo)
{
    const Notification notification{name, sender, userInfo};
    // Delivered from a copy: handlers may change the registrations, and a registration (with
    // the handler running) stays alive until the delivery has finished with it.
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
