#pragma once

#include <NotificationCenter.h>
#include <Subscription.h>

#include <QStringList>

#include <vector>

// Records the given notifications of the default centre while it lives: names and details.
class NotificationRecorder
{
public:
    explicit NotificationRecorder(const QStringList &names)
    {
        for (const QString &name : names) {
            m_subscriptions.push_back(
                NotificationCenter::defaultCenter().observe(name, [this](const Notification &note) {
                    posted.append(note.name);
                    details.append(note.userInfo);
                    objects.append(note.object);
                }));
        }
    }

    QStringList posted;
    QList<QVariantMap> details;
    QList<QObject *> objects;

private:
    std::vector<Subscription> m_subscriptions;
};
