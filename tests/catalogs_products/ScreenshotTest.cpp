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
#include <QMessageBox>
#include <QScreen>

#include <functional>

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

    // The page shown and saved, then the editor that `openEditor` opens on it.
    void savePageAndEditor(QWidget &page, const QSize &size, const QString &pageName,
                           const QString &editorName, const std::function<QWidget &()> &openEditor)
    {
        show(page, size);
        save(page, pageName);
        save(openEditor(), editorName);
    }

    QString m_target;
};

// Alerts shown as the program shows them, the screen saved while each stands, then answered.
class PicturedAlerts : public ScriptedAlertPresenter
{
public:
    explicit PicturedAlerts(QString file) : m_file(std::move(file)) {}
    int runModal(const AlertRequest &request) override
    {
        QMessageBox box(QMessageBox::Information, QString(), request.messageText, QMessageBox::Ok);
        box.setInformativeText(request.informativeText);
        box.show();
        QApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(m_file);
        return ScriptedAlertPresenter::runModal(request);
    }

private:
    QString m_file;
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

    const auto products = linkedPage<ProductView, ProductViewController>();
    products.controller->prepareProducts();
    show(*products.view, QSize(1000, 520));
    products.view->outlineView()->expandAll();
    save(*products.view, QStringLiteral("products"));
    products.controller->editProduct(
        products.controller->getItemWithIdentifier(QStringLiteral("Product_1")),
        products.view->outlineView()->visualRect(products.view->model()->index(0, 0)));
    save(*products.controller->productEditor()->popover(), QStringLiteral("product-editor"));
    products.controller->productEditor()->cancelButton()->click();
    products.view->close();

    const auto units = linkedPage<MeasurementView, MeasurementViewController>();
    units.controller->prepareMeasurements();
    savePageAndEditor(*units.view, QSize(600, 400), QStringLiteral("units"), QStringLiteral("unit-editor"),
                      [&units]() -> QWidget & {
                          units.controller->addMeasurement(units.view->addButton());
                          return *units.controller->editor()->popover();
                      });
    units.controller->editor()->cancelButton()->click();
    for (int i = 1; i <= 70; ++i)
        addUnit(QStringLiteral("Unit number %1").arg(i), QStringLiteral("u%1").arg(i));
    units.controller->prepareMeasurements();
    ScriptedPrintRunner runner(m_target + QStringLiteral("/units.pdf"));
    units.view->print(nullptr);
    units.view->close();

    const auto stocks = linkedPage<StockView, StockViewController>();
    stocks.controller->prepareStocks();
    savePageAndEditor(*stocks.view, QSize(900, 400), QStringLiteral("warehouses"),
                      QStringLiteral("warehouse-editor"), [&stocks]() -> QWidget & {
                          stocks.controller->addStock(stocks.view->addButton());
                          return *stocks.controller->editor()->popover();
                      });
}

// The intangible box ticked on a product held on a warehouse: refused in words, the box as stored.
TEST_F(ScreenshotTest, TheIntangibleMarkRefused)
{
    const qint64 apples = addProduct(QStringLiteral("Apples"));
    addProduct(QStringLiteral("Consulting"), 0, true);
    addStockRow(addWarehouse(QStringLiteral("Main"), true), apples, 10, 0);
    ScriptedShell shell(connector());
    const auto products = linkedPage<ProductView, ProductViewController>();
    products.controller->prepareProducts();
    show(*products.view, QSize(1000, 300));
    RecordTreeItemModel &model = *products.view->model();
    const QModelIndex box =
        model.indexOf(products.controller->getItemWithIdentifier(QStringLiteral("Product_%1").arg(apples)),
                      model.cells().indexOf(QStringLiteral("intangible")));
    PicturedAlerts alerts(m_target + QStringLiteral("/intangible-refused.png"));
    model.setData(box, Qt::Checked, Qt::CheckStateRole);
    save(*products.view, QStringLiteral("intangible-after"));
}

} // namespace
