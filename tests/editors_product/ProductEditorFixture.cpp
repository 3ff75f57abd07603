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
#include <StoredRecords.h>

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
    DocumentEditorFixture::SetUp();
    shell = std::make_unique<ScriptedShell>(connector);
    mainStock = addStock(QStringLiteral("Main"), true);
    annexStock = addStock(QStringLiteral("Annex"));
    customer = storedNamed<Contragent>(connector, QStringLiteral("Customer"),
                                       [](Contragent &contragent) { contragent.setDiscount(12.5); });
    ASSERT_NE(customer, 0);
    groupID = storedNamed<ProductGroup>(connector, QStringLiteral("Group"));
    ASSERT_NE(groupID, 0);
    for (int n = 1; n <= 5; ++n) {
        const qint64 product =
            storedNamed<Product>(connector, QStringLiteral("Product %1").arg(n), [n](Product &p) {
                p.setPriceCost(10 * n);
                p.setBaseCost(6 * n);
                p.setVatRate(20);
                p.setGstRate(10);
            });
        ASSERT_NE(product, 0);
        products.append(product);
        putOnStock(mainStock, product, 100);
    }
    serviceID = storedNamed<Product>(connector, QStringLiteral("Service"), [](Product &service) {
        service.setIsIntangible(true);
        service.setPriceCost(50);
    });
    ASSERT_NE(serviceID, 0);
}

void ProductEditorFixture::TearDown()
{
    tabs.reset();
    shell.reset();
    DocumentEditorFixture::TearDown();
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
    return storedNamed<Stock>(connector, name, [=](Stock &stock) {
        stock.setIsDefault(isDefault);
        stock.setIsHidden(hidden);
    });
}

void ProductEditorFixture::putOnStock(qint64 stockID, qint64 productID, double amount)
{
    storedStockLevel(connector, stockID, productID, amount);
}

double ProductEditorFixture::onStock(qint64 stockID, qint64 productID)
{
    const auto rows = connector.freeSQL<StockRow>(QStringLiteral("WHERE stock_id=? AND product_id=?"),
                                                  {stockID, productID});
    return rows.empty() ? 0 : rows.front()->amount();
}

int ProductEditorFixture::storedRows()
{
    return int(connector.freeSQL<ProductDocumentRow>(std::nullopt).size());
}

QString ProductEditorFixture::projectPath(Connector &connector)
{
    QString path;
    connector.selectRows(QStringLiteral("PRAGMA database_list"), {}, [&path](const SqlRow &row) {
        if (row.text(1) == QLatin1String("main"))
            path = row.text(2);
    });
    return path;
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
