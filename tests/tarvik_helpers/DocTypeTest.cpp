#include "DocType.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(DocType, TypeFromIntGivesNilTypeOutsideOneToFortyNine)
{
    const struct
    {
        qint64 value;
        DocType expected;
    } cases[] = {
        {0, DocType::NilType},   {-1, DocType::NilType},        {50, DocType::NilType},
        {1, DocType::Money},     {49, DocType::DeleteBasis},    {12, DocType::SellProduct},
        {24, DocType::Property}, {1LL << 40, DocType::NilType},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DocType::typeFromInt(c.value), c.expected) << c.value;
}

TEST(DocType, RawValueConstructionCoversZeroToFortyNineOnly)
{
    ASSERT_TRUE(DocType::fromRawValue(0).has_value());
    EXPECT_EQ(*DocType::fromRawValue(0), DocType::NilType);
    EXPECT_EQ(*DocType::fromRawValue(49), DocType::DeleteBasis);
    EXPECT_FALSE(DocType::fromRawValue(50).has_value());
    EXPECT_FALSE(DocType::fromRawValue(-1).has_value());
}

TEST(DocType, RawValuesFollowDeclarationOrder)
{
    for (qint64 raw = 0; raw < DocType::count; ++raw)
        EXPECT_EQ(DocType::fromRawValue(raw)->rawValue(), raw);
    EXPECT_EQ(DocType(DocType::SellIntangibles).rawValue(), 13);
    EXPECT_EQ(DocType(DocType::Organization).rawValue(), 37);
}

TEST(DocType, RawValueListsBindAsWholeNumbersInOrder)
{
    const QVariantList bound = DocType::rawValues({DocType::SellIntangibles, DocType::Money});
    ASSERT_EQ(bound.size(), 2);
    EXPECT_EQ(bound[0].metaType(), QMetaType::fromType<qint64>());
    EXPECT_EQ(bound[0].toLongLong(), 13);
    EXPECT_EQ(bound[1].toLongLong(), 1);
    EXPECT_TRUE(DocType::rawValues({}).isEmpty());
}

TEST(DocType, NamesAndImagesAreTheTableTexts)
{
    const struct
    {
        DocType type;
        const char *name;
        const char *image;
    } cases[] = {
        {DocType::NilType, "Unknown type", ""},
        {DocType::Money, "Money", "Money"},
        {DocType::SellIntangibles, "Sell Intangibles", "service_sell"},
        {DocType::Return, "Return Products", "product_return"},
        {DocType::Property, "Journal", "journal"},
        {DocType::ProductsCatalog, "Products", "products"},
        {DocType::PeriodSellReport, "Sells By Period", "sales_report"},
        {DocType::MainJournal, "Main Journal", "journal"},
        {DocType::Dynamics, "Dynamics", "dynamic"},
        {DocType::Stock, "Warehouses", "stocks"},
        {DocType::DeleteBasis, "Basis For Delete", "delete_basis"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.type.name(), QString::fromLatin1(c.name));
        EXPECT_EQ(c.type.image(), QString::fromLatin1(c.image));
    }
}

TEST(DocType, KindsWithTheSameNameStayDistinct)
{
    EXPECT_EQ(DocType(DocType::MoneyJournal).name(), DocType(DocType::ProductJournal).name());
    EXPECT_NE(DocType(DocType::MoneyJournal), DocType(DocType::ProductJournal));
    const QSet<DocType> set{DocType::MoneyJournal, DocType::ProductJournal, DocType::MoneyJournal};
    EXPECT_EQ(set.size(), 2);
}

TEST(DocType, SectionHeadsAreTheSixHeadsWithTheirTypes)
{
    QStringList types;
    for (qint64 raw = 0; raw < DocType::count; ++raw) {
        const DocType type = *DocType::fromRawValue(raw);
        if (type.isSectionHead())
            types << QString::number(raw) + QLatin1Char(':') + type.sectionType();
    }
    EXPECT_EQ(types,
              QStringList({"1:money", "10:product", "19:property", "25:report", "37:company", "44:catalog"}));
}

// The stored kind numbers of each family: money 2 to 8, product 11 to 17, fixed assets 20 to 23.
TEST(DocType, EveryDocumentKindHasOneFamilyAndNoOtherKindHasAny)
{
    struct Range
    {
        qint64 first;
        qint64 last;
        DocType::Family family;
    };
    const Range ranges[] = {
        {2, 8, DocType::Family::Money},
        {11, 17, DocType::Family::Product},
        {20, 23, DocType::Family::Property},
    };
    for (qint64 raw = 0; raw < DocType::count; ++raw) {
        DocType::Family expected = DocType::Family::None;
        for (const Range &range : ranges) {
            if (raw >= range.first && raw <= range.last)
                expected = range.family;
        }
        EXPECT_EQ(DocType::fromRawValue(raw)->family(), expected) << raw;
    }
    EXPECT_EQ(DocType::familyName(DocType::Family::Money), QStringLiteral("Money"));
    EXPECT_EQ(DocType::familyName(DocType::Family::Product), QStringLiteral("Product"));
    EXPECT_EQ(DocType::familyName(DocType::Family::Property), QStringLiteral("Property"));
    EXPECT_EQ(DocType::familyName(DocType::Family::None), QString());
}
