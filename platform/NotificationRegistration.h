#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

struct Notification;

// One observer's registration with a NotificationCenter. Shared between the centre's list, a
// delivery in progress and a Subscription (weakly), so that ending it during a delivery is safe.
struct NotificationRegistration
{
    QString name;
    bool fromAnySender = true;
    // Tracked, so that another object later living at the same address is not taken for it.
    QPointer<const QObject> sender;
    std::function<void(const Notification &)> handler;
    // Set when it ends; the centre drops it from its list at the next change or post.
    bool removed = false;

    bool matches(const QString &postedName, const QObject *postedSender) const
    {
        return name == postedName && (fromAnySender || (sender && sender.data() == postedSender));
    }
};
