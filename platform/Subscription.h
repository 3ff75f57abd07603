#pragma once

#include <memory>

struct NotificationRegistration;

// An observation made with NotificationCenter::observe: it lasts as long as this handle. Keep it
// as a member of the observer, declared after what its handler uses, so it ends first; moving
// hands the observation on, assigning over a handle ends the observation it held. Safe to end
// from inside its own handler and after the centre is gone.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(const std::shared_ptr<NotificationRegistration> &registration);
    ~Subscription();
    Subscription(Subscription &&other) noexcept = default;
    Subscription &operator=(Subscription &&other) noexcept;
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;

    // True while the handler can still be called.
    bool isActive() const;
    // Ends the observation now; nothing when it has ended already.
    void cancel();

private:
    std::weak_ptr<NotificationRegistration> m_registration;
};
