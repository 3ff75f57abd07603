#pragma once

#include <Decimal.h>

#include <optional>

// What the balance page's controller offers the main window: the figure its header shows when
// `BalanceCalculatedNotification` is posted. The controller registered for DocType::Balance
// implements it.
class BalanceSource
{
public:
    virtual ~BalanceSource() = default;

    // Nothing while no read of the open project gave a whole balance.
    virtual std::optional<Decimal> balance() const = 0;
};
