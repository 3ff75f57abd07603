#pragma once

#include "Subscription.h"

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class QObject;
struct NotificationRegistration;

// What an observer receives: the posted name, the posting object (may be null) and details.
struct Notification
{
    QString name;
    QObject *object = nullptr;
    QVariantMap userInfo;
};

// Observers by notification name and optionally by sender. A post delivers synchronously on
// the posting thread, in registration order. Observers may add and remove observers and post
// while a delivery runs: one removed then is not called any more, one added then is called
// from the next post on. Used from one thread.
class NotificationCenter
{
public:
    using Handler = std::function<void(const Notification &)>;

    NotificationCenter();
    ~NotificationCenter();
    Q_DISABLE_COPY_MOVE(NotificationCenter)

    // The program's own centre; tests may make centres of their own.
    static NotificationCenter &defaultCenter();

    // Calls `handler` for posts of `name` while the returned handle lives; `sender` nullptr (or
    // none): from any sender. A destroyed sender's observations match nothing any more.
    [[nodiscard]] Subscription observe(const QString &name, Handler handler);
    [[nodiscard]] Subscription observe(const QString &name, const QObject *sender, Handler handler);

    void post(const QString &name, QObject *sender = nullptr, const QVariantMap &userInfo = {});

private:
    using Registration = NotificationRegistration;
    std::shared_ptr<Registration> add(const QString &name, const QObject *sender, Handler handler);
    void dropEnded();

    std::vector<std::shared_ptr<Registration>> m_registrations;
};
