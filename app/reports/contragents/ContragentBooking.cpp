#include "ContragentBooking.h"

namespace ContragentBooking {

bool isCredit(DocType kind)
{
    return kind == DocType::MoneyFromContragent || kind == DocType::BuyProduct ||
           kind == DocType::BuyProperty || kind == DocType::Return;
}

bool isCredit(qint64 docTypeID)
{
    return isCredit(DocType::typeFromInt(docTypeID));
}

bool isShownAsDebit(DocType kind)
{
    return kind == DocType::MoneyToContragent || kind == DocType::SellProduct ||
           kind == DocType::SellIntangibles || kind == DocType::SellProperty;
}

} // namespace ContragentBooking
