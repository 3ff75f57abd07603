#include "ProductProject.h"

#include <CatalogAddButton.h>
#include <CatalogOutline.h>
#include <Connector.h>
#include <MeasurementView.h>
#include <MeasurementViewController.h>
#include <Popover.h>
#include <Product.h>
#include <ProductEditor.h>
#include <ProductView.h>
#include <ProductViewController.h>
#include <QPushButton>
#include <RecordTreeItemModel.h>
#include <ScriptedPrintRunner.h>
#include <ScriptedShell.h>
#include <StockEditor.h>
#include <StockView.h>
#include <StockViewController.h>

#include <QApplication>
#include <QDir>

namespace {

// Pictures of the three pages with an editor open, for a person to look at: written only
// when TARVIK_SCREENSHOTS names a folder (run under a real display server).
class ScreenshotTest : public ProductProject
{
protected:
    void SetUp() override
    {
        m_target = qEnvironmentVariable("TARVIK_SCREENSHOTS");
        if (m_target.isEmpty())
            GTEST_SKIP() << "TARVIK_SCREENSHOTS is not set";
        ProductProject::SetUp();
        QDir().mkpath(m_target);
    }

    // Each page at the same place on the screen, at its size.
    static void show(QWidget &page, const QSize &size)
    {
        page.resize(size);
        page.move(20, 20);
        page.show();
    }

    void save(QWidget &widget, const QString &name)
    {
        QApplication::processEvents();
        widget.grab().save(m_target + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    QString m_target;
};

TEST_F(ScreenshotTest, ThePagesWithTheirEditors)
{
    const qint64 kg = addUnit(QStringLiteral("kilogram"), QStringLiteral("kg"));
    addUnit(QStringLiteral("box"), QStringLiteral("bx"));
    addUnit(QStringLiteral("piece"), QStringLiteral("pcs"), true);
    const qint64 food = addGroup(QStringLiteral("Food"));
    const qint64 fruit = addGroup(QStringLiteral("Fruit"), food);
    addGroup(QStringLiteral("Tools"));
    for (const char *name : {"apple", "pear", "plum"}) {
        Product product;
        product.setName(QString::fromLatin1(name));
        product.setParentID(fruit);
        product.setMeasurementID(kg);
        product.setBaseCost(2.5);
        product.setPriceCost(3.9);
        connector().insert(product);
    }
    addProduct(QStringLiteral("bread"), food);
    addProduct(QStringLiteral("delivery"), 0, true);
    const qint64 ann = addEmployee(QStringLiteral("Ann Smith"));
    addWarehouse(QStringLiteral("Main"), true, false, ann);
    addWarehouse(QStringLiteral("Annex"));
    addWarehouse(QStringLiteral("Old shed"), false, true);
    ScriptedShell shell(connector());

    ProductViewController products;
    ProductView productPage;
    productPage.setController(&products);
    products.setView(&productPage);
    products.prepareProducts();
    show(productPage, QSize(1000, 520));
    productPage.outlineView()->expandAll();
    save(productPage, QStringLiteral("products"));
    products.editProduct(products.getItemWithIdentifier(QStringLiteral("Product_1")),
                         productPage.outlineView()->visualRect(productPage.model()->index(0, 0)));
    save(*products.productEditor()->popover(), QStringLiteral("product-editor"));
    products.productEditor()->cancelButton()->click();
    productPage.close();

    MeasurementViewController units;
    MeasurementView unitPage;
    unitPage.setController(&units);
    units.setView(&unitPage);
    units.prepareMeasurements();
    show(unitPage, QSize(600, 400));
    save(unitPage, QStringLiteral("units"));
    units.addMeasurement(unitPage.addButton());
    save(*units.editor()->popover(), QStringLiteral("unit-editor"));
    units.editor()->cancelButton()->click();
    for (int i = 1; i <= 70; ++i)
        addUnit(QStringLiteral("Unit number %1").arg(i), QStringLiteral("u%1").arg(i));
    units.prepareMeasurements();
    ScriptedPrintRunner runner(m_target + QStringLiteral("/units.pdf"));
    unitPage.print(nullptr);
    unitPage.close();

    StockViewController stocks;
    StockView stockPage;
    stockPage.setController(&stocks);
    stocks.setView(&stockPage);
    stocks.prepareStocks();
    show(stockPage, QSize(900, 400));
    save(stockPage, QStringLiteral("warehouses"));
    stocks.addStock(stockPage.addButton());
    save(*stocks.editor()->popover(), QStringLiteral("warehouse-editor"));
}

} // namespace
