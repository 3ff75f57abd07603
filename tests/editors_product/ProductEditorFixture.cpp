#include "ProductEditorFixture.h"

#include "ProductDocumentView.h"
#include "ProductDocumentViewController.h"
#include "ProductRowsModel.h"

#include <Contragent.h>
#include <ContragentSelectView.h>
#include <Params.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductGroup.h>
#include <Stock.h>
#include <StockRow.h>

#include <ProductView.h>
#include <ProductViewController.h>
#include <RecordItemRole.h>
#include <RecordTreeItemModel.h>

#include <QApplication>
#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>

void ProductEditorFixture::SetUp()
{
    ASSERT_TRUE(EditorTestSupport::openProject(connector));
    shell = std::make_unique<ScriptedShell>(connector);
    tabs = std::make_unique<EditorTabs>();
    mainStock = addStock(QStringLiteral("Main"), true);
    annexStock = addStock(QStringLiteral("Annex"));
    Contragent contragent;
    contragent.setName(QStringLiteral("Customer"));
    contragent.setDiscount(12.5);
    ASSERT_EQ(connector.insert(contragent), 1);
    customer = contragent.id();
    ProductGroup group;
    group.setName(QStringLiteral("Group"));
    ASSERT_EQ(connector.insert(group), 1);
    groupID = group.id();
    for (int n = 1; n <= 5; ++n) {
        Product product;
        product.setName(QStringLiteral("Product %1").arg(n));
        product.setPriceCost(10 * n);
        product.setBaseCost(6 * n);
        product.setVatRate(20);
        product.setGstRate(10);
        ASSERT_EQ(connector.insert(product), 1);
        products.append(product.id());
        putOnStock(mainStock, product.id(), 100);
    }
    Product service;
    service.setName(QStringLiteral("Service"));
    service.setIsIntangible(true);
    service.setPriceCost(50);
    ASSERT_EQ(connector.insert(service), 1);
    serviceID = service.id();
}

void ProductEditorFixture::TearDown()
{
    tabs.reset();
    shell.reset();
    // Pages of closed editors are deleted once their click is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProductEditorFixture::setParams(bool useVAT, bool useGST, qint64 currency)
{
    std::unique_ptr<Params> params = connector.get<Params>(1);
    ASSERT_TRUE(params);
    params->setUseVAT(useVAT);
    params->setUseGST(useGST);
    params->setDefaultCurrency(currency);
    ASSERT_EQ(connector.update(*params), 1);
}

qint64 ProductEditorFixture::addStock(const QString &name, bool isDefault, bool hidden)
{
    Stock stock;
    stock.setName(name);
    stock.setIsDefault(isDefault);
    stock.setIsHidden(hidden);
    return stored(connector, stock);
}

void ProductEditorFixture::putOnStock(qint64 stockID, qint64 productID, double amount)
{
    StockRow row;
    row.setStockID(stockID);
    row.setProductID(productID);
    row.setAmount(amount);
    EXPECT_EQ(connector.insert(row), 1);
}

double ProductEditorFixture::onStock(qint64 stockID, qint64 productID)
{
    const auto rows = connector.freeSQL<StockRow>(QStringLiteral("WHERE stock_id=? AND product_id=?"),
                                                  {stockID, productID});
    return rows.empty() ? 0 : rows.front()->amount();
}

double ProductEditorFixture::contragentBalance(qint64 id)
{
    std::unique_ptr<Contragent> stored = connector.get<Contragent>(id);
    return stored ? stored->balance() : -1;
}

int ProductEditorFixture::storedRows()
{
    return int(connector.freeSQL<ProductDocumentRow>(std::nullopt).size());
}

ProductDocumentViewController *ProductEditorFixture::openNew(DocType kind)
{
    auto document = std::make_unique<ProductDocument>();
    document->setDocTypeAndTypeID(kind);
    document->setInnerDate(EditorTestSupport::at(2026, 3, 10));
    return open(std::move(document));
}

ProductDocumentViewController *ProductEditorFixture::openStored(qint64 id)
{
    return tabs->openStoredEditor<ProductDocumentViewController, ProductDocument>(id, connector, clock);
}

ProductDocumentViewController *ProductEditorFixture::open(std::unique_ptr<ProductDocument> document)
{
    return tabs->openEditor<ProductDocumentViewController>(std::move(document), connector, clock);
}

bool ProductEditorFixture::drop(ProductDocumentViewController *editor, const QString &dragText)
{
    QMimeData data;
    data.setText(dragText);
    QAbstractItemModel *model = editor->view()->table()->model();
    // Dropped in the middle of the table: where it lands does not matter.
    const QModelIndex onRow = model->index(model->rowCount() / 2, 1);
    return model->canDropMimeData(&data, Qt::MoveAction, -1, -1, onRow) &&
           model->dropMimeData(&data, Qt::MoveAction, -1, -1, onRow);
}

namespace {

// The row of the product list that a drag carrying `dragText` starts from.
QModelIndex listRow(const QAbstractItemModel &model, const QString &dragText, const QModelIndex &parent = {})
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (index.data(roleNumber(RecordItemRole::DragIdentifier)).toString() == dragText)
            return index;
        if (const QModelIndex found = listRow(model, dragText, index); found.isValid())
            return found;
    }
    return {};
}

} // namespace

bool ProductEditorFixture::dropProduct(ProductDocumentViewController *editor, qint64 productID)
{
    const QString dragText = QStringLiteral("Product_%1").arg(productID);
    // A product the list shows is dragged from its row, with the payload the list gives.
    const RecordTreeItemModel *list = editor->productListView()->model();
    const QModelIndex row = listRow(*list, dragText);
    if (!row.isValid())
        return drop(editor, dragText);
    std::unique_ptr<QMimeData> payload(list->mimeData({row}));
    QAbstractItemModel *table = editor->view()->table()->model();
    const QModelIndex onRow = table->index(table->rowCount() / 2, 1);
    return payload && table->canDropMimeData(payload.get(), Qt::MoveAction, -1, -1, onRow) &&
           table->dropMimeData(payload.get(), Qt::MoveAction, -1, -1, onRow);
}

void ProductEditorFixture::edit(ProductDocumentViewController *editor, int row, const QString &column,
                                const QVariant &value)
{
    QAbstractItemModel *model = editor->view()->table()->model();
    ASSERT_TRUE(model->setData(model->index(row, ProductRowsModel::column(column)), value));
}

QVariant ProductEditorFixture::cell(ProductDocumentViewController *editor, int row, const QString &column)
{
    return editor->view()->rowsModel()->cellValue(row, column);
}

void ProductEditorFixture::pickContragent(ProductDocumentViewController *editor, const QString &name)
{
    EditorTestSupport::pick(editor->contragentSelectView(), editor->view()->selectContragentButton(), name);
}

void ProductEditorFixture::enterFiveRows(ProductDocumentViewController *editor, const QList<qint64> &products)
{
    for (qint64 id : products)
        ASSERT_TRUE(dropProduct(editor, id));
    ASSERT_TRUE(dropProduct(editor, products[0]));
    for (int row = 0; row < 5; ++row)
        edit(editor, row, QStringLiteral("amount"), QString::number(row + 2));
}

void ProductEditorFixture::snapshot(ProductDocumentViewController *editor, const QString &name)
{
    EditorTestSupport::snapshot(editor->view(), name);
}
