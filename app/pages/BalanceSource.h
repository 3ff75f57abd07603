#pragma once

#include <Decimal.h>

// What the balance page's controller offers the main window: the figure its header shows when
// `BalanceCalculatedNotification` is posted. The controller registered for DocType::Balance
// implements it.
class BalanceSource
{
public:
    virtual ~BalanceSource() = default;

    virtual Decimal balance() const = 0;
};
