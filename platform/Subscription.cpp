#include "Subscription.h"

#include "NotificationRegistration.h"

#include <utility>

Subscription::Subscription(const std::shared_ptr<NotificationRegistration> &registration)
    : m_registration(registration)
{}

Subscription::~Subscription()
{
    cancel();
}

Subscription &Subscription::operator=(Subscription &&other) noexcept
{
    if (this != &other) {
        cancel();
        m_registration = std::exchange(other.m_registration, {});
    }
    return *this;
}

bool Subscription::isActive() const
{
    const std::shared_ptr<NotificationRegistration> registration = m_registration.lock();
    return registration && !registration->removed;
}

void Subscription::cancel()
{
    // Only flagged: the handler may be running right now, so it is not destroyed here.
    if (const std::shared_ptr<NotificationRegistration> registration = m_registration.lock())
        registration->removed = true;
    m_registration.reset();
}
