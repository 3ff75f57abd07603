#include "ProductProject.h"

#include <Connector.h>
#include <Product.h>
#include <ProductCatalog.h>
#include <ProductGroup.h>

namespace {

QStringList rows(const QList<ProductModel *> &nodes)
{
    QStringList names;
    for (const ProductModel *node : nodes) {
        int depth = 0;
        for (const ProductModel *up = node->parentNode(); up; up = up->parentNode())
            ++depth;
        names << QString(depth * 2, QLatin1Char(' ')) + node->name();
    }
    return names;
}

// Top: "a" product, group "G" holding group "H" (holding "h1") and product "g1", group "K".
class ProductRegroupingTest : public ProductProject
{
protected:
    void SetUp() override
    {
        ProductProject::SetUp();
        const qint64 g = addGroup(QStringLiteral("G"));
        m_h = addGroup(QStringLiteral("H"), g);
        addGroup(QStringLiteral("K"));
        addProduct(QStringLiteral("h1"), m_h);
        addProduct(QStringLiteral("g1"), g);
        m_a = addProduct(QStringLiteral("a"));
        m_catalog = std::make_unique<ProductCatalog>(connector());
        m_catalog->prepareProducts();
    }

    ProductModel *node(const QString &identifier) const
    {
        return m_catalog->getItemWithIdentifier(identifier);
    }

    qint64 m_h = 0;
    qint64 m_a = 0;
    std::unique_ptr<ProductCatalog> m_catalog;
};

TEST_F(ProductRegroupingTest, DropsIntoOwnSubtreeOntoItselfOrAGroupOntoAProductAreRefused)
{
    struct Case
    {
        QString dragged;
        QString target; // empty: the top level
        bool allowed;
    };
    const QList<Case> cases{
        {QStringLiteral("ProductGroup_1"), QStringLiteral("ProductGroup_2"), false}, // G into its H
        {QStringLiteral("ProductGroup_1"), QStringLiteral("ProductGroup_1"), false}, // onto itself
        {QStringLiteral("ProductGroup_1"), QStringLiteral("Product_3"), false},      // group onto product
        {QStringLiteral("ProductGroup_1"), QStringLiteral("ProductGroup_3"), true},  // G into K
        {QStringLiteral("ProductGroup_2"), QString(), true},                         // H to the top
        {QStringLiteral("Product_3"), QStringLiteral("Product_1"), true},            // product onto product
        {QStringLiteral("Product_1"), QStringLiteral("ProductGroup_3"), true},
        {QStringLiteral("Someone's text"), QString(), false}, // foreign text on the top level
        {QStringLiteral("Product_99"), QStringLiteral("ProductGroup_3"), false},
    };
    for (const Case &drop : cases) {
        SCOPED_TRACE((drop.dragged + QStringLiteral(" -> ") + drop.target).toStdString());
        const ProductModel *target = drop.target.isEmpty() ? nullptr : node(drop.target);
        EXPECT_EQ(m_catalog->canMove(drop.dragged, target), drop.allowed);
    }
}

TEST_F(ProductRegroupingTest, AMovedNodeTakesItsPlaceByNameOrGoesLastAtTheTop)
{
    // "a" into G: placed by name among G's children.
    ProductModel *moved =
        m_catalog->move(QStringLiteral("Product_%1").arg(m_a), node(QStringLiteral("ProductGroup_1")));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->parentID(), 1);
    EXPECT_EQ(rows(m_catalog->flattened()),
              (QStringList{QStringLiteral("G"), QStringLiteral("  H"), QStringLiteral("    h1"),
                           QStringLiteral("  a"), QStringLiteral("  g1"), QStringLiteral("K")}));
    // "h1" dropped on the product "a": to the end of the top level, parent id 0.
    moved = m_catalog->move(QStringLiteral("Product_1"), node(QStringLiteral("Product_%1").arg(m_a)));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->parentID(), 0);
    EXPECT_EQ(m_catalog->products().last(), moved);
    EXPECT_TRUE(node(QStringLiteral("ProductGroup_%1").arg(m_h))->property("name").isValid());
    EXPECT_TRUE(qobject_cast<ProductGroup *>(node(QStringLiteral("ProductGroup_2")))->children().isEmpty());
    // A refused move changes nothing.
    EXPECT_EQ(m_catalog->move(QStringLiteral("ProductGroup_1"), node(QStringLiteral("ProductGroup_2"))),
              nullptr);
    EXPECT_EQ(m_catalog->products().size(), 3);
}

TEST_F(ProductRegroupingTest, SortingOrdersEveryLevelCapitalsFirst)
{
    addProduct(QStringLiteral("B"), 1);
    addProduct(QStringLiteral("b"));
    m_catalog->prepareProducts();
    m_catalog->sortByName(Qt::DescendingOrder);
    EXPECT_EQ(rows(m_catalog->flattened()),
              (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("K"), QStringLiteral("G"),
                           QStringLiteral("  g1"), QStringLiteral("  H"), QStringLiteral("    h1"),
                           QStringLiteral("  B")}));
    m_catalog->sortByName(Qt::AscendingOrder);
    EXPECT_EQ(rows(m_catalog->flattened()),
              (QStringList{QStringLiteral("G"), QStringLiteral("  B"), QStringLiteral("  H"),
                           QStringLiteral("    h1"), QStringLiteral("  g1"), QStringLiteral("K"),
                           QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
