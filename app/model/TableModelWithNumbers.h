#pragma once

#include "TableModel.h"

#include "Decimal.h"
#include "DecimalHandler.h"

// Base of the records that hold money, amounts, costs or rates. Such a value is a Decimal in
// an `inner…` property; the double property of the plain name is only a view:
//   reading gives the decimal's double value;
//   writing turns the double into a decimal (shortest round-trip text) and stores it rounded
//   with the record's handler (bankers' rounding, scale 2, unless a record names another).
// Writing the `inner…` property stores the decimal as given, unrounded.
class TableModelWithNumbers : public TableModel
{
    Q_OBJECT

public:
    Q_INVOKABLE TableModelWithNumbers();

    const DecimalHandler &decimalHandler() const { return m_decimalHandler; }

    // The decimal a view setter stores: `value` rounded with `handler`.
    static Decimal viewToDecimal(double value, const DecimalHandler &handler)
    {
        return Decimal::fromDouble(value).rounded(handler);
    }

protected:
    // The same with the record's own handler: `setBalance(v)` is `setInnerBalance(rounded(v))`.
    Decimal rounded(double value) const { return viewToDecimal(value, m_decimalHandler); }

private:
    const DecimalHandler m_decimalHandler = DecimalHandler::money();
};
