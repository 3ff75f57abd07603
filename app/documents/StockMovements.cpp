#include "StockMovements.h"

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

bool isReceipt(DocType kind)
{
    return receiptKinds().contains(QVariant(kind.rawValue()));
}

bool isIssue(DocType kind)
{
    return issueKinds().contains(QVariant(kind.rawValue()));
}

} // namespace StockMovements
