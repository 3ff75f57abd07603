#include "DocumentProductRule.h"

DocumentProductRule::DocumentProductRule(bool stockFilter, std::optional<bool> intangible,
                                         bool disablesAddButton, Caption caption, bool allWarehouses)
    : m_stockFilter(stockFilter), m_intangible(intangible), m_disablesAddButton(disablesAddButton),
      m_caption(caption), m_allWarehouses(allWarehouses)
{}

DocumentProductRule DocumentProductRule::forKind(DocType kind)
{
    constexpr bool tangible = false;
    switch (kind.rawValue()) {
    case DocType::BuyProduct:
    case DocType::AddProduct:
    case DocType::Return:
        return {false, tangible, false, Caption::Unchanged};
    case DocType::SellProduct:
        return {true, std::nullopt, true, Caption::Warehouse};
    case DocType::SellIntangibles:
        return {false, true, false, Caption::Intangibles, true};
    case DocType::MoveProduct:
    case DocType::DeleteProduct:
        return {true, tangible, true, Caption::Warehouse};
    default:
        return {false, std::nullopt, false, Caption::Unchanged};
    }
}

std::optional<QString> DocumentProductRule::captionText(const QString &warehouseName) const
{
    switch (m_caption) {
    case Caption::Warehouse:
        // The closing quote is not part of the translated text.
        return tr("All Products on '") + warehouseName + QLatin1Char('\'');
    case Caption::Intangibles:
        return tr("All Intangibles");
    case Caption::Unchanged:
        break;
    }
    return std::nullopt;
}
