#include "RecentAddresses.h"

#include <algorithm>

RecentAddresses::RecentAddresses(int capacity, qint64 rememberedMilliseconds)
    : m_capacity(qMax(capacity, 1)), m_remembered(rememberedMilliseconds)
{}

void RecentAddresses::remember(const QHostAddress &holder, qint64 now)
{
    forgetPast(now);
    if (m_at.contains(holder))
        m_order.erase(std::find(m_order.begin(), m_order.end(), holder));
    else if (size() >= m_capacity)
        forgetOldest();
    m_at.insert(holder, now);
    m_order.push_back(holder);
}

bool RecentAddresses::holds(const QHostAddress &holder, qint64 now) const
{
    const auto at = m_at.constFind(holder);
    return at != m_at.constEnd() && now - *at < m_remembered;
}

void RecentAddresses::forgetPast(qint64 now)
{
    while (!m_order.empty() && !holds(m_order.front(), now))
        forgetOldest();
}

void RecentAddresses::forgetOldest()
{
    m_at.remove(m_order.front());
    m_order.pop_front();
}
