#include "NamesOf.h"
#include "ProductProject.h"

#include <Connector.h>

#include <DocumentProductRule.h>
#include <Measurement.h>
#include <Product.h>
#include <ProductCatalog.h>
#include <ProductDocument.h>
#include <ProductGroup.h>
#include <Stock.h>
#include <StockRow.h>

#include <QSet>

namespace {

// The tree as shown: one name per row, two blanks of indent per level.
void flatten(const QList<ProductModel *> &nodes, int depth, QStringList &rows)
{
    for (ProductModel *node : nodes) {
        rows << QString(depth * 2, QLatin1Char(' ')) + node->name();
        if (auto *group = qobject_cast<ProductGroup *>(node))
            flatten(group->children(), depth + 1, rows);
    }
}

QStringList shown(const ProductCatalog &catalog)
{
    QStringList rows;
    flatten(catalog.products(), 0, rows);
    return rows;
}

class ProductCatalogTest : public ProductProject
{
protected:
    std::unique_ptr<ProductDocument> document(DocType kind, qint64 stockID, const QString &stockName)
    {
        auto doc = std::make_unique<ProductDocument>();
        doc->setDocType(kind);
        auto *stock = new Stock;
        stock->setId(stockID);
        stock->setName(stockName);
        doc->setStockFrom(stock);
        return doc;
    }
};

TEST_F(ProductCatalogTest, EmptyProjectGivesEmptyTreeGroupsAndUnits)
{
    ProductCatalog catalog(connector());
    catalog.prepareProducts();
    EXPECT_TRUE(catalog.all().isEmpty());
    EXPECT_TRUE(catalog.products().isEmpty());
    EXPECT_TRUE(catalog.productGroups().isEmpty());
    EXPECT_TRUE(catalog.measurements().isEmpty());
}

TEST_F(ProductCatalogTest, EveryLevelMixesGroupsAndProductsInOneNameOrder)
{
    const qint64 tools = addGroup(QStringLiteral("tools"));
    const qint64 boxes = addGroup(QStringLiteral("Boxes"), tools, true);
    addProduct(QStringLiteral("axe"), tools);
    addProduct(QStringLiteral("Zinc"), tools);
    addProduct(QStringLiteral("Box S"), boxes, false, true);
    addProduct(QStringLiteral("Apple"));
    addProduct(QStringLiteral("zebra"));
    addUnit(QStringLiteral("pieces"), QStringLiteral("pcs"));
    addUnit(QStringLiteral("Kilogram"), QStringLiteral("kg"), true);

    ProductCatalog catalog(connector());
    catalog.prepareProducts();

    EXPECT_EQ(shown(catalog),
              (QStringList{QStringLiteral("Apple"), QStringLiteral("tools"), QStringLiteral("  Boxes"),
                           QStringLiteral("    Box S"), QStringLiteral("  Zinc"), QStringLiteral("  axe"),
                           QStringLiteral("zebra")}));
    EXPECT_EQ(namesOf(catalog.productGroups()),
              (QStringList{QStringLiteral("Boxes"), QStringLiteral("tools")}));
    EXPECT_EQ(namesOf(catalog.measurements()),
              (QStringList{QStringLiteral("Kilogram"), QStringLiteral("pieces")}));
    // Groups first, then products, each in storage order.
    EXPECT_EQ(namesOf(catalog.all()),
              (QStringList{QStringLiteral("tools"), QStringLiteral("Boxes"), QStringLiteral("axe"),
                           QStringLiteral("Zinc"), QStringLiteral("Box S"), QStringLiteral("Apple"),
                           QStringLiteral("zebra")}));
    auto *boxesNode = catalog.productGroups().at(0);
    EXPECT_EQ(boxesNode->parentNode()->name(), QStringLiteral("tools"));
    EXPECT_EQ(boxesNode->children().at(0)->parentNode(), boxesNode);
}

TEST_F(ProductCatalogTest, OrphansAndParentCyclesStayOutOfTheTreeButAreFound)
{
    const qint64 lost = addGroup(QStringLiteral("Lost group"), 99);
    addProduct(QStringLiteral("under lost"), lost);
    const qint64 orphan = addProduct(QStringLiteral("orphan"), 77);
    // Two groups naming each other, and one naming itself.
    const qint64 first = addGroup(QStringLiteral("First"));
    const qint64 second = addGroup(QStringLiteral("Second"), first);
    Connector &store = connector();
    auto firstGroup = store.get<ProductGroup>(first);
    firstGroup->setParentID(second);
    ASSERT_EQ(store.update(*firstGroup), 1);
    const qint64 self = addGroup(QStringLiteral("Self"));
    auto selfGroup = store.get<ProductGroup>(self);
    selfGroup->setParentID(self);
    ASSERT_EQ(store.update(*selfGroup), 1);
    addProduct(QStringLiteral("shown"));

    ProductCatalog catalog(connector());
    catalog.prepareProducts();

    EXPECT_EQ(shown(catalog), QStringList{QStringLiteral("shown")});
    EXPECT_TRUE(namesOf(catalog.productGroups()).contains(QStringLiteral("Lost group")));
    ProductModel *found = catalog.getItemWithIdentifier(QStringLiteral("Product_%1").arg(orphan));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name(), QStringLiteral("orphan"));
    for (ProductGroup *group : catalog.productGroups())
        EXPECT_FALSE(group->children().contains(group)) << group->name().toStdString();
}

// Equal names keep storage order (groups before products); in a cycle the group first in name
// order keeps its link and the other stays out.
TEST_F(ProductCatalogTest, TiesKeepStorageOrderAndCyclesKeepTheFirstNamesLink)
{
    const qint64 shelf = addGroup(QStringLiteral("Shelf"));
    const qint64 sameFirst = addProduct(QStringLiteral("same"), shelf);
    const qint64 twin = addGroup(QStringLiteral("same"), shelf);
    const qint64 sameSecond = addProduct(QStringLiteral("same"), shelf);
    const qint64 first = addGroup(QStringLiteral("First"));
    const qint64 second = addGroup(QStringLiteral("Second"), first);
    auto firstGroup = connector().get<ProductGroup>(first);
    firstGroup->setParentID(second);
    ASSERT_EQ(connector().update(*firstGroup), 1);

    ProductCatalog catalog(connector());
    catalog.prepareProducts();

    auto node = [&catalog](const char *kind, qint64 id) {
        return catalog.getItemWithIdentifier(QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(id));
    };
    auto *shelfNode = qobject_cast<ProductGroup *>(node("ProductGroup", shelf));
    EXPECT_EQ(shelfNode->children(),
              (QList<ProductModel *>{node("ProductGroup", twin), node("Product", sameFirst),
                                     node("Product", sameSecond)}));
    auto *secondNode = qobject_cast<ProductGroup *>(node("ProductGroup", second));
    EXPECT_EQ(secondNode->children(), QList<ProductModel *>{node("ProductGroup", first)});
    EXPECT_EQ(node("ProductGroup", first)->parentNode(), secondNode);
    EXPECT_EQ(secondNode->parentNode(), nullptr);
    EXPECT_EQ(shown(catalog), QStringList{QStringLiteral("Shelf")} << QStringLiteral("  same")
                                                                   << QStringLiteral("  same")
                                                                   << QStringLiteral("  same"));
}

TEST_F(ProductCatalogTest, DragIdentifiersTellGroupsFromProductsWithTheSameId)
{
    const qint64 group = addGroup(QStringLiteral("G"));
    const qint64 product = addProduct(QStringLiteral("P"));
    ASSERT_EQ(group, product);
    ProductCatalog catalog(connector());
    catalog.prepareProducts();
    EXPECT_EQ(catalog.getItemWithIdentifier(QStringLiteral("ProductGroup_1"))->name(), QStringLiteral("G"));
    EXPECT_EQ(catalog.getItemWithIdentifier(QStringLiteral("Product_1"))->name(), QStringLiteral("P"));
    EXPECT_EQ(catalog.getItemWithIdentifier(QStringLiteral("Product_2")), nullptr);
    EXPECT_EQ(catalog.getItemWithIdentifier(QStringLiteral("some text")), nullptr);
}

TEST_F(ProductCatalogTest, UnitLookupsHandProductsCopiesOfTheirUnits)
{
    const qint64 kg = addUnit(QStringLiteral("Kilogram"), QStringLiteral("kg"));
    const qint64 box = addUnit(QStringLiteral("Box"), QStringLiteral("bx"));
    Product stored;
    stored.setName(QStringLiteral("Flour"));
    stored.setMeasurementID(kg);
    stored.setPackID(box);
    ASSERT_EQ(connector().insert(stored), 1);
    ProductCatalog catalog(connector());
    catalog.prepareProducts();

    std::unique_ptr<Measurement> unit = catalog.getMeasurementWithID(kg);
    EXPECT_EQ(unit->shorthand(), QStringLiteral("kg"));
    EXPECT_NE(unit.get(), catalog.measurements().at(1));
    std::unique_ptr<Measurement> none = catalog.getMeasurementWithID(42);
    EXPECT_EQ(none->id(), 0);
    EXPECT_EQ(none->name(), QString());

    Measurement renamed;
    renamed.setId(kg);
    renamed.setName(QStringLiteral("Kilogram"));
    renamed.setShorthand(QStringLiteral("KG"));
    ASSERT_EQ(connector().update(renamed), 1);
    catalog.prepareMeasurements();
    catalog.relinkMeasurements();
    auto *flour = qobject_cast<Product *>(catalog.products().at(0));
    EXPECT_EQ(flour->valueForIdentifier(QStringLiteral("measurementName")).toString(), QStringLiteral("KG"));
    EXPECT_EQ(flour->valueForIdentifier(QStringLiteral("packName")).toString(), QStringLiteral("bx"));
}

// The catalog reads products without their relations and hands each its units from its own
// read of them: what a product shows and owns is what the connector's full read gives.
TEST_F(ProductCatalogTest, ProductsOwnTheUnitsTheConnectorWouldHaveReadForThem)
{
    const qint64 kg = addUnit(QStringLiteral("Kilogram"), QStringLiteral("kg"));
    const qint64 box = addUnit(QStringLiteral("Box"), QStringLiteral("bx"), true);
    struct Case
    {
        const char *name;
        qint64 unit, pack;
    };
    const Case cases[] = {{"both", kg, box},
                          {"same twice", kg, kg},
                          {"unit only", kg, 0},
                          {"none", 0, 0},
                          {"missing ids", 42, 43}};
    QHash<qint64, QString> nameOf;
    for (const Case &c : cases) {
        Product stored;
        stored.setName(QString::fromLatin1(c.name));
        stored.setMeasurementID(c.unit);
        stored.setPackID(c.pack);
        ASSERT_EQ(connector().insert(stored), 1);
        nameOf.insert(stored.id(), stored.name());
    }
    ProductCatalog catalog(connector());
    catalog.prepareProducts();
    // Renamed after the load: loaded products keep the unit as it was read.
    Measurement renamed;
    renamed.setId(kg);
    renamed.setName(QStringLiteral("Kilo"));
    renamed.setShorthand(QStringLiteral("k"));
    ASSERT_EQ(connector().update(renamed), 1);

    auto unitValues = [](const Measurement *unit) {
        return QStringList{QString::number(unit->id()), unit->name(), unit->shorthand(),
                           QString::number(unit->isHidden())};
    };
    QSet<const Measurement *> seen;
    for (ProductModel *node : catalog.all()) {
        auto *product = qobject_cast<Product *>(node);
        SCOPED_TRACE(product->name().toStdString());
        std::unique_ptr<Product> read = connector().get<Product>(product->id());
        ASSERT_TRUE(read);
        auto shorthand = [&](qint64 id) { return id == kg ? "kg" : id == box ? "bx" : ""; };
        EXPECT_EQ(product->measurementName(), QString::fromLatin1(shorthand(product->measurementID())));
        EXPECT_EQ(product->valueForIdentifier(QStringLiteral("packName")).toString(),
                  QString::fromLatin1(shorthand(product->packID())));
        for (Measurement *unit : {product->measurement(), product->pack()}) {
            EXPECT_EQ(unit->parent(), product);
            EXPECT_FALSE(seen.contains(unit));
            seen.insert(unit);
        }
        if (product->measurementID() != kg) {
            EXPECT_EQ(unitValues(product->measurement()), unitValues(read->measurement()));
        }
        if (product->packID() != kg) {
            EXPECT_EQ(unitValues(product->pack()), unitValues(read->pack()));
        }
    }
    EXPECT_EQ(seen.size(), 2 * std::size(cases));

    auto *both = qobject_cast<Product *>(
        catalog.getItemWithIdentifier(QStringLiteral("Product_%1").arg(nameOf.key(QStringLiteral("both")))));
    EXPECT_EQ(unitValues(both->measurement()), (QStringList{QString::number(kg), "Kilogram", "kg", "0"}));
    EXPECT_EQ(unitValues(both->pack()), (QStringList{QString::number(box), "Box", "bx", "1"}));
    // A unit set by hand replaces the one not yet copied.
    ProductCatalog again(connector());
    again.prepareProducts();
    auto *unitOnly = qobject_cast<Product *>(again.getItemWithIdentifier(
        QStringLiteral("Product_%1").arg(nameOf.key(QStringLiteral("unit only")))));
    ASSERT_EQ(unitOnly->measurementName(), QStringLiteral("k"));
    unitOnly->setMeasurement(nullptr);
    EXPECT_EQ(unitOnly->measurementName(), QString());
    EXPECT_EQ(unitOnly->measurement()->id(), 0);
}

// One project for the filter table: in group "Shelf" three products in a row that a sale
// removes (so a skipped sibling would show), beside every kind of stock.
class DocumentListTest : public ProductCatalogTest
{
protected:
    void SetUp() override
    {
        ProductCatalogTest::SetUp();
        ASSERT_TRUE(connector().execService(QStringLiteral("BEGIN")));
        m_main = addWarehouse(QStringLiteral("Main"));
        m_other = addWarehouse(QStringLiteral("Other"));
        const qint64 shelf = addGroup(QStringLiteral("Shelf"));
        addGroup(QStringLiteral("Empty"));
        stocked(QStringLiteral("a none 1"), shelf, false, 0, 0);
        stocked(QStringLiteral("b none 2"), shelf, false, 0, 0);
        stocked(QStringLiteral("c none 3"), shelf, false, 0, 0);
        stocked(QStringLiteral("d reserved"), shelf, false, 0, 2);
        stocked(QStringLiteral("e negative"), shelf, false, -1, 0);
        stocked(QStringLiteral("f held"), 0, false, 5, 0);
        stocked(QStringLiteral("g service"), 0, true, 0, 0);
        stocked(QStringLiteral("h hidden service"), shelf, true, 0, 0, true);
        addProduct(QStringLiteral("i never stocked"));
        ASSERT_TRUE(connector().execService(QStringLiteral("COMMIT")));
    }

    void stocked(const QString &name, qint64 group, bool intangible, double amount, double reserved,
                 bool hidden = false)
    {
        const qint64 id = addProduct(name, group, intangible, hidden);
        addStockRow(m_main, id, amount, reserved);
        addStockRow(m_other, id, 1, 0);
    }

    // The catalog loaded and narrowed for a document of `kind` on "Main".
    std::unique_ptr<ProductDocument> narrowedFor(ProductCatalog &catalog, DocType kind)
    {
        catalog.prepareProducts();
        std::unique_ptr<ProductDocument> doc = document(kind, m_main, QStringLiteral("Main"));
        catalog.setDocument(doc.get());
        catalog.prepareStockAmount();
        return doc;
    }

    qint64 m_main = 0;
    qint64 m_other = 0;
};

struct KindCase
{
    DocType kind;
    QStringList shown;
    std::optional<QString> caption;
    bool disablesAdd;
};

const QString shelf = QStringLiteral("Shelf");

TEST_F(DocumentListTest, EachKindShowsWhatItMayUse)
{
    const QStringList all{QStringLiteral("Empty"),          QStringLiteral("Shelf"),
                          QStringLiteral("  a none 1"),     QStringLiteral("  b none 2"),
                          QStringLiteral("  c none 3"),     QStringLiteral("  d reserved"),
                          QStringLiteral("  e negative"),   QStringLiteral("  h hidden service"),
                          QStringLiteral("f held"),         QStringLiteral("g service"),
                          QStringLiteral("i never stocked")};
    const QStringList tangible{
        QStringLiteral("Empty"),        QStringLiteral("Shelf"),      QStringLiteral("  a none 1"),
        QStringLiteral("  b none 2"),   QStringLiteral("  c none 3"), QStringLiteral("  d reserved"),
        QStringLiteral("  e negative"), QStringLiteral("f held"),     QStringLiteral("i never stocked")};
    const QStringList onStock{QStringLiteral("Empty"),
                              QStringLiteral("Shelf"),
                              QStringLiteral("  d reserved"),
                              QStringLiteral("  e negative"),
                              QStringLiteral("  h hidden service"),
                              QStringLiteral("f held"),
                              QStringLiteral("g service")};
    const QStringList tangibleOnStock{QStringLiteral("Empty"), QStringLiteral("Shelf"),
                                      QStringLiteral("  d reserved"), QStringLiteral("  e negative"),
                                      QStringLiteral("f held")};
    const QStringList intangible{QStringLiteral("Empty"), QStringLiteral("Shelf"),
                                 QStringLiteral("  h hidden service"), QStringLiteral("g service")};
    const QString onMain = QStringLiteral("All Products on 'Main'");
    const QList<KindCase> cases{
        {DocType::BuyProduct, tangible, std::nullopt, false},
        {DocType::SellProduct, onStock, onMain, true},
        {DocType::SellIntangibles, intangible, QStringLiteral("All Intangibles"), false},
        {DocType::MoveProduct, tangibleOnStock, onMain, true},
        {DocType::AddProduct, tangible, std::nullopt, false},
        {DocType::DeleteProduct, tangibleOnStock, onMain, true},
        {DocType::Return, tangible, std::nullopt, false},
        {DocType::ProductJournal, all, std::nullopt, false},
        {DocType::MoneyAdd, all, std::nullopt, false},
    };
    for (const KindCase &kindCase : cases) {
        SCOPED_TRACE(kindCase.kind.name().toStdString());
        ProductCatalog catalog(connector());
        catalog.prepareProducts();
        std::unique_ptr<ProductDocument> doc = document(kindCase.kind, m_main, QStringLiteral("Main"));
        catalog.setDocument(doc.get());
        const ProductCatalog::DocumentListLook look = catalog.prepareStockAmount();
        EXPECT_EQ(shown(catalog), kindCase.shown);
        EXPECT_EQ(look.caption, kindCase.caption);
        EXPECT_EQ(look.disableAddButton, kindCase.disablesAdd);
    }
}

TEST_F(DocumentListTest, StockRowsComeFromTheDocumentsWarehouse)
{
    ProductCatalog catalog(connector());
    catalog.prepareProducts();
    std::unique_ptr<ProductDocument> doc = document(DocType::BuyProduct, m_main, QStringLiteral("Main"));
    catalog.setDocument(doc.get());
    catalog.prepareStockAmount();
    auto amountOf = [&catalog](const QString &name) {
        for (ProductModel *node : catalog.all()) {
            if (node->name() == name)
                return qobject_cast<Product *>(node)
                               ->valueForIdentifier(QStringLiteral("reserve"))
                               .toDouble() *
                           1000 +
                       qobject_cast<Product *>(node)->valueForIdentifier(QStringLiteral("amount")).toDouble();
        }
        return -999.0;
    };
    EXPECT_EQ(amountOf(QStringLiteral("d reserved")), 2000.0);
    EXPECT_EQ(amountOf(QStringLiteral("f held")), 5.0);
    EXPECT_EQ(amountOf(QStringLiteral("i never stocked")), 0.0);
}

TEST_F(DocumentListTest, TwoRowsForOneProductLeaveItsStockAsItWas)
{
    const qint64 doubled = addProduct(QStringLiteral("doubled"));
    addStockRow(m_main, doubled, 3, 0);
    addStockRow(m_main, doubled, 4, 0);
    ProductCatalog catalog(connector());
    std::unique_ptr<ProductDocument> doc = narrowedFor(catalog, DocType::SellProduct);
    EXPECT_FALSE(shown(catalog).contains(QStringLiteral("doubled")));
}

TEST_F(DocumentListTest, NarrowingAgainNeverBringsARemovedProductBack)
{
    ProductCatalog catalog(connector());
    std::unique_ptr<ProductDocument> doc = narrowedFor(catalog, DocType::SellProduct);
    const QStringList first = shown(catalog);
    catalog.prepareStockAmount();
    EXPECT_EQ(shown(catalog), first);
    // On "Other" everything is in stock, but the removed products stay removed.
    auto *other = new Stock;
    other->setId(m_other);
    other->setName(QStringLiteral("Other"));
    doc->setStockFrom(other);
    const ProductCatalog::DocumentListLook look = catalog.prepareStockAmount();
    EXPECT_EQ(shown(catalog), first);
    EXPECT_EQ(look.caption, QStringLiteral("All Products on 'Other'"));
}

TEST_F(DocumentListTest, ARebuiltDocumentListKeepsItsFilters)
{
    ProductCatalog catalog(connector());
    std::unique_ptr<ProductDocument> doc = narrowedFor(catalog, DocType::MoveProduct);
    const QStringList before = shown(catalog);

    // Another instance stores a product without stock and an intangible one held on Main.
    addProduct(QStringLiteral("new, no stock"));
    const qint64 held = addProduct(QStringLiteral("new service"), 0, true);
    addStockRow(m_main, held, 9, 0);
    const std::optional<ProductCatalog::DocumentListLook> look = catalog.reload();

    EXPECT_EQ(shown(catalog), before);
    ASSERT_TRUE(look.has_value());
    EXPECT_TRUE(look->disableAddButton);
    EXPECT_EQ(look->caption, QStringLiteral("All Products on 'Main'"));
}

TEST_F(DocumentListTest, TheCatalogsOwnListReloadsUnfiltered)
{
    ProductCatalog catalog(connector());
    EXPECT_FALSE(catalog.reload().has_value());
    EXPECT_EQ(shown(catalog).size(), 11);
}

TEST(DocumentProductRule, CaptionQuotesTheWarehouseName)
{
    const DocumentProductRule sale = DocumentProductRule::forKind(DocType::SellProduct);
    EXPECT_EQ(sale.captionText(QStringLiteral("Main")), QStringLiteral("All Products on 'Main'"));
    EXPECT_EQ(DocumentProductRule::forKind(DocType::Return).captionText(QStringLiteral("Main")),
              std::nullopt);
}

} // namespace
