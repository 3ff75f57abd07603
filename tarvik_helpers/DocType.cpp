#include "DocType.h"

#include <array>

namespace {

const std::array<const char *, DocType::count> names = {
    "Unknown type",
    "Money",
    "From Counterparty",
    "To Counterparty",
    "Expend",
    "From Employee",
    "To Employee",
    "Inner Transaction",
    "Add Money",
    "Journal",
    "Products",
    "Buy Products",
    "Sell Products",
    "Sell Intangibles",
    "Move Products",
    "Add Products",
    "Delete Products",
    "Return Products",
    "Journal",
    "Property",
    "Buy Property",
    "Sell Property",
    "Add Property",
    "Delete Property",
    "Journal",
    "Reports",
    "Balance",
    "Payment Calendar",
    "Main Journal",
    "Products On Stocks",
    "Account Report",
    "Counterparty Report",
    "Counterparties Report",
    "Sells By Period",
    "Spendings Report",
    "Employee Report",
    "Dynamics",
    "Organization",
    "Counterparties",
    "Products",
    "Accounts",
    "Warehouses",
    "Employees",
    "Spendings",
    "Catalogs",
    "Functions",
    "Account Types",
    "Currencies",
    "Units",
    "Basis For Delete",
};

// Indexed by raw value - 1: NilType has no image.
const std::array<const char *, DocType::count - 1> images = {
    "Money",
    "money_from_contragent",
    "money_to_contragent",
    "money_to_expend",
    "money_from_employee",
    "money_to_employee",
    "inner_transaction",
    "money_add",
    "journal",
    "Products",
    "product_buy",
    "product_sell",
    "service_sell",
    "product_move",
    "product_add",
    "product_delete",
    "product_return",
    "journal",
    "Property",
    "property_buy",
    "property_sell",
    "property_add",
    "property_delete",
    "journal",
    "Reports",
    "balance",
    "payment_calendar",
    "journal",
    "products_report",
    "accounts_report",
    "contragent_report",
    "contragents_report",
    "sales_report",
    "expense_report",
    "employee_report",
    "dynamic",
    "Organization",
    "contragent",
    "products",
    "accounts",
    "stocks",
    "employee",
    "expenses",
    "Catalogs",
    "functions",
    "account_type",
    "currencies",
    "units",
    "delete_basis",
};

struct SectionHead
{
    DocType::Kind kind;
    const char *type;
};

const std::array<SectionHead, 6> sectionHeads = {{
    {DocType::Money, "money"},
    {DocType::Products, "product"},
    {DocType::PropertyGroup, "property"},
    {DocType::Reports, "report"},
    {DocType::Organization, "company"},
    {DocType::Catalogs, "catalog"},
}};

} // namespace

DocType DocType::typeFromInt(qint64 value)
{
    if (value < 1 || value >= count)
        return NilType;
    return static_cast<Kind>(value);
}

std::optional<DocType> DocType::fromRawValue(qint64 rawValue)
{
    if (rawValue < 0 || rawValue >= count)
        return std::nullopt;
    return DocType(static_cast<Kind>(rawValue));
}

QVariantList DocType::rawValues(std::initializer_list<DocType> kinds)
{
    QVariantList values;
    values.reserve(static_cast<qsizetype>(kinds.size()));
    for (const DocType kind : kinds)
        values.append(kind.rawValue());
    return values;
}

QString DocType::name() const
{
    return QString::fromLatin1(names[static_cast<size_t>(m_kind)]);
}

QString DocType::image() const
{
    if (m_kind == NilType)
        return {};
    return QString::fromLatin1(images[static_cast<size_t>(m_kind) - 1]);
}

bool DocType::isSectionHead() const
{
    return !sectionType().isEmpty();
}

QString DocType::sectionType() const
{
    for (const SectionHead &head : sectionHeads) {
        if (head.kind == m_kind)
            return QString::fromLatin1(head.type);
    }
    return {};
}

DocType::Family DocType::family() const
{
    switch (m_kind) {
    case MoneyFromContragent:
    case MoneyToContragent:
    case MoneyToExpend:
    case MoneyFromEmployee:
    case MoneyToEmployee:
    case InnerTransaction:
    case MoneyAdd:
        return Family::Money;
    case BuyProduct:
    case SellProduct:
    case SellIntangibles:
    case MoveProduct:
    case AddProduct:
    case DeleteProduct:
    case Return:
        return Family::Product;
    case BuyProperty:
    case SellProperty:
    case AddProperty:
    case DeleteProperty:
        return Family::Property;
    default:
        return Family::None;
    }
}

QString DocType::familyName(Family family)
{
    switch (family) {
    case Family::Money:
        return QStringLiteral("Money");
    case Family::Product:
        return QStringLiteral("Product");
    case Family::Property:
        return QStringLiteral("Property");
    case Family::None:
        break;
    }
    return {};
}
