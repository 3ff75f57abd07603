#pragma once

#include <QHash>
#include <QHostAddress>

#include <deque>

// Addresses (or networks) the service saw lately, as those whose stalled connections were pushed
// out, each remembered for a while, at most `capacity` of them: past that the one remembered longest
// is forgotten first, so a crowd over ever more of them cannot make it grow. Times are milliseconds
// of one steady clock.
class RecentAddresses
{
public:
    RecentAddresses(int capacity, qint64 rememberedMilliseconds);

    void remember(const QHostAddress &holder, qint64 now);
    bool holds(const QHostAddress &holder, qint64 now) const;
    int size() const { return int(m_at.size()); }

private:
    void forgetPast(qint64 now);
    void forgetOldest();

    int m_capacity;
    qint64 m_remembered;
    QHash<QHostAddress, qint64> m_at;
    std::deque<QHostAddress> m_order; // oldest first, each holder once
};
