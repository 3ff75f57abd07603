#include "ContragentBooking.h"

namespace ContragentBooking {

bool isCredit(DocType kind)
{
    return kind.isOneOf(
        {DocType::MoneyFromContragent, DocType::BuyProduct, DocType::BuyProperty, DocType::Return});
}

bool isCredit(qint64 docTypeID)
{
    return isCredit(DocType::typeFromInt(docTypeID));
}

bool isShownAsDebit(DocType kind)
{
    return kind.isOneOf(
        {DocType::MoneyToContragent, DocType::SellProduct, DocType::SellIntangibles, DocType::SellProperty});
}

} // namespace ContragentBooking
