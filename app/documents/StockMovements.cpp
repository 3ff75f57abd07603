#include "StockMovements.h"

#include <DocType.h>

namespace StockMovements {

QVariantList receiptKinds()
{
    return DocType::rawValues(
        {DocType::BuyProduct, DocType::AddProduct, DocType::Return, DocType::MoveProduct});
}

QVariantList issueKinds()
{
    return DocType::rawValues({DocType::SellProduct, DocType::DeleteProduct, DocType::MoveProduct});
}

QVariantList kinds()
{
    return DocType::rawValues({DocType::BuyProduct, DocType::SellProduct, DocType::MoveProduct,
                               DocType::AddProduct, DocType::DeleteProduct, DocType::Return});
}

} // namespace StockMovements
