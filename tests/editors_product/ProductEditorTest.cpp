#include "ProductDocumentView.h"
#include "ProductDocumentViewController.h"
#include "ProductRowsModel.h"

#include <CatalogOutline.h>
#include <Connector.h>
#include <Contragent.h>
#include <ContragentSelectView.h>
#include <MoneyDocument.h>
#include <NumberField.h>
#include <Params.h>
#include <PeriodClock.h>
#include <Popover.h>
#include <ProductDocument.h>
#include <ProjectSeed.h>
#include <PropertyDocument.h>
#include <ScriptedAlertPresenter.h>
#include <ScriptedShell.h>
#include <Stock.h>
#include <TaggedPopUpButton.h>
#include <TestEnvironment.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

QDateTime at(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(12, 0), QTimeZone("Europe/Berlin"));
}

// A seeded project with a warehouse, a counterparty with a discount and five priced products,
// and a product editor opened on it as the shell would.
class ProductEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(connector.createDBWithPath(TestEnvironment::freshFolder() + "/project.pdb"));
        connector.execService("PRAGMA synchronous=OFF");
        ASSERT_TRUE(ProjectSeed::seedNewProject(
            connector, {&ProductDocument::staticMetaObject, &MoneyDocument::staticMetaObject,
                        &ProductDocumentRow::staticMetaObject, &PropertyDocument::staticMetaObject}));
        std::unique_ptr<Params> params = connector.get<Params>(1);
        ASSERT_TRUE(params);
        params->setLastPeriodSaved(20262);
        params->setDefaultCurrency(2);
        ASSERT_EQ(connector.update(*params), 1);
        shell = std::make_unique<ScriptedShell>(connector);

        Stock stock;
        stock.setName("Main");
        ASSERT_EQ(connector.insert(stock), 1);
        stockID = stock.id();
        Contragent contragent;
        contragent.setName("Supplier");
        contragent.setDiscount(12.5);
        ASSERT_EQ(connector.insert(contragent), 1);
        for (int i = 1; i <= 5; ++i) {
            Product product;
            product.setName(QStringLiteral("Product %1").arg(i));
            product.setPriceCost(10 * i);
            product.setVatRate(20);
            ASSERT_EQ(connector.insert(product), 1);
            productIDs.append(product.id());
        }
    }

    void TearDown() override
    {
        if (controller) {
            controller->clearSelf();
            controller.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ProductDocumentView *open(DocType kind)
    {
        auto document = std::make_unique<ProductDocument>();
        document->setDocTypeAndTypeID(kind);
        document->setInnerDate(at(2026, 3, 10));
        controller = std::make_unique<ProductDocumentViewController>(std::move(document));
        controller->setConnector(&connector);
        controller->setClock(&clock);
        EXPECT_TRUE(controller->loadNib());
        controller->instantiateMainView();
        controller->prepareData();
        controller->view()->resize(1200, 700);
        return controller->view();
    }

    static void choose(TaggedPopUpButton *popUp, qint64 tag)
    {
        int index = 0;
        while (index < popUp->count() && popUp->tagAt(index) != tag)
            ++index;
        ASSERT_LT(index, popUp->count());
        popUp->setCurrentIndex(index);
        emit popUp->activated(index);
    }

    void pickContragent(const QString &name)
    {
        controller->view()->selectContragentButton()->click();
        ContragentSelectView *picker = controller->contragentSelectView();
        for (QObject *record : picker->all()) {
            if (record->property("name").toString() == name) {
                emit picker->outlineView()->recordDoubleClicked(record, {});
                return;
            }
        }
        ADD_FAILURE() << "no counterparty " << name.toStdString();
    }

    // Drops a product of the list on the rows table as a drag from the list would.
    void drop(qint64 productID)
    {
        QMimeData data;
        data.setText(QStringLiteral("Product_%1").arg(productID));
        ProductRowsModel *model = controller->view()->rowsModel();
        ASSERT_TRUE(model->canDropMimeData(&data, Qt::CopyAction, -1, -1, {}));
        ASSERT_TRUE(model->dropMimeData(&data, Qt::CopyAction, -1, -1, {}));
    }

    void edit(int row, int column, double value)
    {
        QAbstractItemModel *model = controller->view()->table()->model();
        ASSERT_TRUE(model->setData(model->index(row, column), value));
    }

    void enterFiveRows()
    {
        for (qint64 id : productIDs)
            drop(id);
        drop(productIDs[0]); // the same product again adds to its row
        for (int row = 0; row < 5; ++row)
            edit(row, ProductRowsModel::Amount, row + 2);
    }

    // A picture of the page for a person to look at, written only when TARVIK_SCREENSHOTS names
    // a folder.
    void snapshot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("TARVIK_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        controller->view()->show();
        QApplication::processEvents();
        controller->view()->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    Connector connector;
    FixedPeriodClock clock{at(2026, 3, 15), QTimeZone("Europe/Berlin")};
    ScriptedAlertPresenter alerts;
    std::unique_ptr<ScriptedShell> shell;
    std::unique_ptr<ProductDocumentViewController> controller;
    qint64 stockID = 0;
    QList<qint64> productIDs;
};

} // namespace

TEST_F(ProductEditorTest, PurchaseEnteredThroughTheFormIsSavedAndConfirmed)
{
    ProductDocumentView *page = open(DocType::BuyProduct);
    EXPECT_FALSE(page->stockFrom()->isVisibleTo(page));
    EXPECT_FALSE(page->confirmButton()->isEnabled());

    choose(page->stockTo(), stockID);
    pickContragent("Supplier");
    enterFiveRows();
    ASSERT_EQ(page->rowsModel()->rowCount(), 5);
    edit(4, ProductRowsModel::Price, 40);
    page->vatCheck()->setChecked(true);

    // 2x10 + 3x20 + 4x30 + 5x40 + 6x40 = 640, VAT 20 % contained.
    EXPECT_EQ(page->totalAmount()->text(), "20.00");
    EXPECT_EQ(page->balanceDue()->text(), "640.00");
    EXPECT_EQ(page->vatAmount()->text(), "106.66");
    snapshot(QStringLiteral("purchase-entered"));
    ASSERT_TRUE(page->saveButton()->isEnabled());
    page->saveButton()->click();
    ProductDocument *doc = controller->productDocument();
    ASSERT_NE(doc->id(), 0);

    page->confirmButton()->click();
    ASSERT_TRUE(alerts.shown().isEmpty()) << alerts.shown().first().request.informativeText.toStdString();
    std::unique_ptr<ProductDocument> stored = connector.get<ProductDocument>(doc->id());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->confirmed());
    EXPECT_DOUBLE_EQ(stored->docSum(), 640);
    EXPECT_TRUE(page->isReadOnly());
    snapshot(QStringLiteral("purchase-confirmed"));
}

TEST_F(ProductEditorTest, SaleTakesTheCounterpartyDiscountIntoThePrices)
{
    ProductDocumentView *page = open(DocType::SellProduct);
    EXPECT_TRUE(page->discount()->isVisibleTo(page));
    EXPECT_FALSE(page->stockTo()->isVisibleTo(page));
    for (qint64 id : productIDs)
        drop(id);
    pickContragent("Supplier");
    // 10.00 less 12.5 % (cut to 0.88): 8.80.
    QAbstractItemModel *model = page->table()->model();
    EXPECT_DOUBLE_EQ(model->index(0, ProductRowsModel::Price).data(Qt::EditRole).toDouble(), 8.8);
    EXPECT_EQ(page->balanceDue()->text(), "132.00");
    snapshot(QStringLiteral("sale-discounted"));
}
