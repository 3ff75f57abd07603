#pragma once

#include "NotificationCenter.h"

// Counts the posts of one notification name while it lives.
class NotificationCount
{
public:
    explicit NotificationCount(const QString &name)
        : m_subscription(
              NotificationCenter::defaultCenter().observe(name, [this](const Notification &) { ++m_count; }))
    {}
    NotificationCount(const NotificationCount &) = delete;
    NotificationCount &operator=(const NotificationCount &) = delete;

    int count() const { return m_count; }

private:
    int m_count = 0;
    Subscription m_subscription;
};
