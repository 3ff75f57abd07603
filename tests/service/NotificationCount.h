#pragma once

#include "NotificationCenter.h"

// Counts the posts of one notification name while it lives.
class NotificationCount
{
public:
    explicit NotificationCount(const QString &name)
    {
        NotificationCenter::defaultCenter().addObserver(this, name, nullptr,
                                                        [this](const Notification &) { ++m_count; });
    }
    ~NotificationCount() { NotificationCenter::defaultCenter().removeObserver(this); }
    NotificationCount(const NotificationCount &) = delete;
    NotificationCount &operator=(const NotificationCount &) = delete;

    int count() const { return m_count; }

private:
    int m_count = 0;
};
