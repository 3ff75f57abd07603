#include "ProductProject.h"

#include <CatalogPicker.h>
#include <Connector.h>
#include <Popover.h>
#include <Product.h>
#include <ProductCatalog.h>
#include <ProductGroup.h>
#include <ProductPickerOpener.h>
#include <ProductSelectView.h>
#include <RecordTreeItemModel.h>
#include <ScriptedShell.h>
#include <Stock.h>
#include <StockPickerOpener.h>
#include <StockSelectView.h>

#include <QPushButton>

namespace {

// A report as the pickers see it: keeps the lists and builds its captions.
class Report : public QObject, public ProductPickerOpener, public StockPickerOpener
{
public:
    void setProductTypeIDs(const QList<qint64> &ids) override { typeIDs = ids; }
    void setProductIDs(const QList<qint64> &ids) override { productIDs = ids; }
    void setSelectedStocks(const QList<qint64> &ids) override { stockIDs = ids; }
    void setStringPredicates() override
    {
        products = CatalogPicker::countCaption(typeIDs.size() + productIDs.size());
        stocks = CatalogPicker::countCaption(stockIDs.size());
    }

    QList<qint64> typeIDs, productIDs, stockIDs;
    QString products = QStringLiteral("all"), stocks = QStringLiteral("all");
};

// Groups Food > Fruit > apple, Food > bread, and "Zinc" at the top.
class PickerTest : public ProductProject
{
protected:
    void SetUp() override
    {
        ProductProject::SetUp();
        m_food = addGroup(QStringLiteral("Food"));
        m_fruit = addGroup(QStringLiteral("Fruit"), m_food);
        m_apple = addProduct(QStringLiteral("apple"), m_fruit);
        m_bread = addProduct(QStringLiteral("bread"), m_food);
        m_zinc = addProduct(QStringLiteral("Zinc"));
        m_shell = std::make_unique<ScriptedShell>(connector());
        m_catalog = std::make_unique<ProductCatalog>(connector());
        m_catalog->prepareProducts();
        m_host = std::make_unique<QWidget>();
        m_anchor = new QPushButton(m_host.get());
        m_picker = new ProductSelectView(m_host.get());
        const QList<ProductModel *> &roots = m_catalog->products();
        const QList<ProductModel *> &all = m_catalog->all();
        m_picker->setRecords(QList<QObject *>(roots.begin(), roots.end()),
                             QList<QObject *>(all.begin(), all.end()));
    }

    void tick(qint64 id, bool group, bool on)
    {
        RecordTreeItemModel *model = m_picker->treeModel();
        const QString identifier =
            (group ? QStringLiteral("ProductGroup_%1") : QStringLiteral("Product_%1")).arg(id);
        const QModelIndex index = model->indexOf(m_catalog->getItemWithIdentifier(identifier), 0);
        ASSERT_TRUE(index.isValid());
        ASSERT_TRUE(model->setData(index, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
    }

    qint64 m_food = 0, m_fruit = 0, m_apple = 0, m_bread = 0, m_zinc = 0;
    std::unique_ptr<ScriptedShell> m_shell;
    std::unique_ptr<ProductCatalog> m_catalog;
    // Owns the pickers' popovers and the button they open under.
    std::unique_ptr<QWidget> m_host;
    QPushButton *m_anchor = nullptr;
    ProductSelectView *m_picker = nullptr;
};

TEST_F(PickerTest, AGroupTickPassesDownAndOkHandsBothListsToTheReport)
{
    Report report;
    m_picker->showUnder(m_anchor, true);
    m_picker->setSender(&report);
    tick(m_food, true, false);
    EXPECT_TRUE(m_picker->productTypeIDs().isEmpty());
    EXPECT_EQ(m_picker->productIDs(), QList<qint64>{m_zinc});
    tick(m_food, true, true);
    tick(m_apple, false, false);
    // The group keeps its tick when one product below it is unticked.
    EXPECT_EQ(m_picker->productTypeIDs(), (QList<qint64>{m_food, m_fruit}));
    EXPECT_EQ(m_picker->productIDs(), (QList<qint64>{m_bread, m_zinc}));
    m_picker->okButton()->click();
    EXPECT_FALSE(m_picker->selectPopover()->isVisible());
    EXPECT_EQ(report.typeIDs, (QList<qint64>{m_food, m_fruit}));
    EXPECT_EQ(report.productIDs, (QList<qint64>{m_bread, m_zinc}));
    EXPECT_EQ(report.products, QStringLiteral("4 selected"));
}

TEST_F(PickerTest, WithoutAnOpenerOkLeavesThePickerOpen)
{
    m_picker->showUnder(m_anchor, true);
    tick(m_zinc, false, false);
    m_picker->okButton()->click();
    EXPECT_TRUE(m_picker->selectPopover()->isVisible());
    m_picker->cancelPopover();
    EXPECT_FALSE(m_picker->selectPopover()->isVisible());
}

// A report closed while its picker lives is gone for the picker: OK then answers nobody and
// leaves the picker open, in either picker.
TEST_F(PickerTest, AnOpenerClosedBeforeOkIsNotCalled)
{
    StockSelectView &warehouses = *new StockSelectView(m_host.get());
    CatalogPicker *const pickers[] = {m_picker, &warehouses};
    for (CatalogPicker *picker : pickers) {
        SCOPED_TRACE(picker->metaObject()->className());
        auto report = std::make_unique<Report>();
        picker->setSender(report.get());
        picker->showUnder(m_anchor, true);
        report.reset();
        picker->okButton()->click();
        EXPECT_TRUE(picker->selectPopover()->isVisible());
        picker->cancelPopover();
    }
}

TEST_F(PickerTest, WarehousePickerSendsTheTickedWarehouses)
{
    addWarehouse(QStringLiteral("Main"));
    const qint64 annex = addWarehouse(QStringLiteral("Annex"));
    auto stocks = connector().freeSQL<Stock>(QStringLiteral("WHERE is_hidden=?"), {0});
    QList<Stock *> list;
    for (const auto &stock : stocks)
        list.append(stock.get());
    StockSelectView &picker = *new StockSelectView(m_host.get());
    picker.setStocks(list);
    Report report;
    picker.showUnder(m_anchor, true);
    picker.setSender(&report);
    RecordTreeItemModel *model = picker.treeModel();
    ASSERT_TRUE(model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    picker.okButton()->click();
    EXPECT_EQ(report.stockIDs, QList<qint64>{annex});
    EXPECT_EQ(report.stocks, QStringLiteral("1 selected"));
    // Everything ticked again: an empty restriction reads "all".
    picker.selectAll();
    picker.updateSelections();
    picker.showUnder(m_anchor, true);
    picker.okButton()->click();
    EXPECT_EQ(report.stocks, QStringLiteral("2 selected"));
}

} // namespace
