#pragma once

#include <QHashFunctions>
#include <QMetaType>
#include <QString>
#include <QVariantList>

#include <initializer_list>
#include <optional>

// Every kind the user can open from the section outline: the six section heads, the document
// kinds, the journals, the reports and the catalogs. The raw value (0 to 49, declaration order)
// is what the project stores (`doc_type_id`, counter kinds, outline row ids, menu tags).
//
// Use: `DocType kind = DocType::SellProduct;` `kind.name()`, `kind.rawValue()`,
// `DocType::typeFromInt(stored)`; cases compare with `==` and hash by raw value.
class DocType
{
public:
    enum Kind : qint64 {
        NilType,
        Money,
        MoneyFromContragent,
        MoneyToContragent,
        MoneyToExpend,
        MoneyFromEmployee,
        MoneyToEmployee,
        InnerTransaction,
        MoneyAdd,
        MoneyJournal,
        Products,
        BuyProduct,
        SellProduct,
        SellIntangibles,
        MoveProduct,
        AddProduct,
        DeleteProduct,
        Return,
        ProductJournal,
        PropertyGroup,
        BuyProperty,
        SellProperty,
        AddProperty,
        DeleteProperty,
        Property,
        Reports,
        Balance,
        PaymentCalendar,
        MainJournal,
        MainStocksReport,
        AccountReport,
        ContragentReport,
        ContragentsReport,
        PeriodSellReport,
        ExpendsReport,
        ManagerReport,
        Dynamics,
        Organization,
        Contragent,
        ProductsCatalog,
        Account,
        Stock,
        Employee,
        Expend,
        Catalogs,
        Function,
        AccountType,
        Currency,
        Measurements,
        DeleteBasis,
    };
    static constexpr int count = 50;

    // The families of documents. A document kind belongs to exactly one: its family's table keeps
    // it, its family's editor opens it, its family's notifications follow its postings. Every
    // other kind (heads, journals, reports, catalogs, NilType) belongs to none.
    enum class Family { None, Money, Product, Property };

    constexpr DocType(Kind kind = NilType) : m_kind(kind) {}

    // The case for 1 to 49; NilType for every other number.
    static DocType typeFromInt(qint64 value);
    // The case for 0 to 49; nothing for every other number.
    static std::optional<DocType> fromRawValue(qint64 rawValue);

    constexpr Kind kind() const { return m_kind; }
    constexpr qint64 rawValue() const { return m_kind; }
    // The raw values in order, as 64-bit integers to bind to a statement's "IN (?,…)".
    static QVariantList rawValues(std::initializer_list<DocType> kinds);

    // The English display name (a localisation key): "Unknown type" for NilType.
    QString name() const;
    // The image resource name; empty for NilType, which has none.
    QString image() const;

    // True for the six heads that open the outline's sections.
    bool isSectionHead() const;
    // "money", "product", "property", "report", "company" or "catalog" for a head; empty otherwise.
    QString sectionType() const;

    // The family of a document kind; Family::None for every other kind.
    Family family() const;
    // "Money", "Product" or "Property"; empty for Family::None.
    static QString familyName(Family family);

    // True when this kind is one of the listed ones.
    constexpr bool isOneOf(std::initializer_list<DocType> kinds) const { return isOneOf(m_kind, kinds); }
    // The same for a stored raw value; a number outside every kind matches none.
    static constexpr bool isOneOf(qint64 rawValue, std::initializer_list<DocType> kinds)
    {
        for (const DocType listed : kinds) {
            if (listed.rawValue() == rawValue)
                return true;
        }
        return false;
    }

    friend constexpr bool operator==(DocType a, DocType b) { return a.m_kind == b.m_kind; }
    friend constexpr bool operator!=(DocType a, DocType b) { return a.m_kind != b.m_kind; }

private:
    Kind m_kind;
};

inline size_t qHash(DocType type, size_t seed = 0)
{
    return qHash(type.rawValue(), seed);
}

Q_DECLARE_METATYPE(DocType)
