#include "ProductEditorFixture.h"

#include "ProductDocumentView.h"
#include "ProductDocumentViewController.h"

#include <OtherProcess.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductView.h>
#include <ProductViewController.h>
#include <RecordTreeItemModel.h>
#include <StoredRecords.h>

#include <QPushButton>

#include <functional>

namespace {

// The file the connector has open, as another process of the program opens it.
QString projectPath(Connector &connector)
{
    QString path;
    connector.selectRows(QStringLiteral("PRAGMA database_list"), {}, [&path](const SqlRow &row) {
        if (row.text(1) == QLatin1String("main"))
            path = row.text(2);
    });
    return path;
}

// Ticks the product's "Intangible" box in the product list beside the form.
bool tickIntangible(ProductDocumentViewController *editor, qint64 productID)
{
    RecordTreeItemModel *list = editor->productListView()->model();
    const QModelIndex box =
        list->indexOf(editor->productForIdentifier(QStringLiteral("Product_%1").arg(productID)),
                      list->cells().indexOf(QStringLiteral("intangible")));
    return box.isValid() && list->setData(box, Qt::Checked, Qt::CheckStateRole);
}

} // namespace

// Apples, held nowhere, dragged into a purchase with 10, and then marked intangible while the
// purchase is open: in the list beside the form (stored at once, no alert) or by another process
// on the same file. Confirm reads the mark as stored and refuses the row; nothing is posted.
TEST_F(ProductEditorFixture, APurchaseRefusesAProductMarkedIntangibleWhileItWasOpen)
{
    const struct
    {
        const char *road;
        std::function<bool(ProductDocumentViewController *, qint64)> mark;
    } cases[] = {
        {"the list beside the form", tickIntangible},
        {"another process",
         [this](ProductDocumentViewController *, qint64 apples) {
             OtherProcess other(projectPath(connector));
             return other.isOpen() &&
                    other.change<Product>(apples, [](Product &p) { p.setIsIntangible(true); });
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.road);
        const qint64 apples = storedNamed<Product>(connector, QStringLiteral("Apples %1").arg(c.road));
        ProductDocumentViewController *editor = openNew(DocType::BuyProduct);
        pickContragent(editor, QStringLiteral("Customer"));
        ASSERT_TRUE(dropProduct(editor, apples));
        edit(editor, 0, QStringLiteral("amount"), QStringLiteral("10"));

        const qsizetype alertsBefore = alerts.shown().size();
        ASSERT_TRUE(c.mark(editor, apples));
        ASSERT_EQ(alerts.shown().size(), alertsBefore);
        ASSERT_TRUE(connector.get<Product>(apples)->isIntangible());
        editor->view()->confirmButton()->click();

        EXPECT_EQ(alerts.shown().size(), alertsBefore + 1);
        EXPECT_EQ(
            alerts.shown().size() > alertsBefore ? alerts.shown().last().request.informativeText : QString(),
            QStringLiteral("Row 1 (Apples %1): the product is marked intangible, and Buy Products takes "
                           "goods only.\nCan't confirm document.\n")
                .arg(c.road));
        EXPECT_FALSE(editor->productDocument()->confirmed());
        EXPECT_EQ(editor->productDocument()->id(), 0);
        EXPECT_EQ(storedRows(), 0);
        EXPECT_DOUBLE_EQ(onStock(mainStock, apples), 0);
        EXPECT_DOUBLE_EQ(contragentBalance(customer), 0);
    }
}

// A sale of goods offers an intangible product (it never holds stock); Confirm says why it cannot
// be taken from the warehouse and where it is sold.
TEST_F(ProductEditorFixture, ASaleOfGoodsSaysWhereAnIntangibleIsSold)
{
    ProductDocumentViewController *sale = openNew(DocType::SellProduct);
    pickContragent(sale, QStringLiteral("Customer"));
    ASSERT_TRUE(dropProduct(sale, serviceID));
    sale->view()->confirmButton()->click();
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown().first().request.informativeText,
              QStringLiteral("We have not 'Service' on WH: 'Main'\n"
                             "'Service' is intangible: it is sold with Sell Intangibles.\n"));
    EXPECT_FALSE(sale->productDocument()->confirmed());
    EXPECT_DOUBLE_EQ(contragentBalance(customer), 0);
}
