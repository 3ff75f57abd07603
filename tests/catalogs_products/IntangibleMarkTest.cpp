#include "ProductProject.h"

#include <Connector.h>
#include <DocType.h>
#include <Formatting.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductDocumentRow.h>
#include <ProductEditor.h>
#include <ProductView.h>
#include <ProductViewController.h>
#include <RecordTreeItemModel.h>
#include <ScriptedShell.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString heldText = QStringLiteral(
    "'Apples' is held on the warehouse 'Main': a product with stock cannot be marked intangible.");

// "Apples" on the catalog page, the warehouse "Main"; what a case stores is its own.
class IntangibleMark : public ProductProject
{
protected:
    void SetUp() override
    {
        ProductProject::SetUp();
        m_main = addWarehouse(QStringLiteral("Main"));
        m_apples = addProduct(QStringLiteral("Apples"));
        m_shell = std::make_unique<ScriptedShell>(connector());
        m_page = linkedPage<ProductView, ProductViewController>();
        m_page.view->resize(900, 500);
        m_page.view->show();
        m_page.controller->prepareProducts();
    }

    static QDateTime dated() { return QDateTime(QDate(2026, 12, 14), QTime(12, 0)); }

    // A product document of the kind holding 4 Apples.
    void storeDocument(DocType kind, bool confirmed, qint64 number = 0)
    {
        ProductDocument document;
        document.setDocTypeAndTypeID(kind);
        document.setInnerDate(dated());
        document.setConfirmed(confirmed);
        document.setDocNumber(number);
        auto *row = new ProductDocumentRow;
        row->insertProduct(connector().get<Product>(m_apples).release());
        row->setAmount(4);
        document.appendRow(row);
        ASSERT_EQ(connector().insert(document), 1);
    }

    Product &shownApples() const
    {
        return *qobject_cast<Product *>(
            m_page.controller->getItemWithIdentifier(QStringLiteral("Product_%1").arg(m_apples)));
    }

    QModelIndex box() const
    {
        RecordTreeItemModel &model = *m_page.view->model();
        return model.indexOf(&shownApples(), model.cells().indexOf(QStringLiteral("intangible")));
    }

    // Ticks the box; whether the page took it.
    bool tick() const { return m_page.view->model()->setData(box(), Qt::Checked, Qt::CheckStateRole); }

    bool storedIntangible() const { return connector().get<Product>(m_apples)->isIntangible(); }

    // The words of the last alert; "" when none was shown.
    QString said() const
    {
        return m_alerts.shown().isEmpty() ? QString() : m_alerts.shown().last().request.informativeText;
    }

    qint64 m_main = 0, m_apples = 0;
    std::unique_ptr<ScriptedShell> m_shell;
    LinkedPage<ProductView, ProductViewController> m_page;
};

} // namespace

// The box, the catalog's own call and the product editor all refuse the mark in words while
// Apples are held on a warehouse, and the box shows the mark as stored.
TEST_F(IntangibleMark, IsRefusedWhileTheProductHoldsStock)
{
    // A warehouse an older file (or another program) deleted while it held Apples.
    const qint64 old = addWarehouse(QStringLiteral("Old"));
    connector().freeSQL<Product>(QStringLiteral("DELETE FROM stock WHERE id=%1").arg(old), {}, true);
    const struct
    {
        const char *what;
        qint64 warehouse;
        double amount, reserved;
        QString words;
    } cases[] = {
        {"on a deleted warehouse", old, 3, 0,
         QStringLiteral(
             "'Apples' is held on the deleted warehouse #%1: a product with stock cannot be marked "
             "intangible.")
             .arg(old)},
        {"10 on the shelf", m_main, 10, 0, heldText},
        {"only reserved", m_main, 0, 2, heldText},
        {"below zero", m_main, -1, 0, heldText},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        connector().freeSQL<Product>(QStringLiteral("DELETE FROM stock_row"), {}, true);
        addStockRow(c.warehouse, m_apples, c.amount, c.reserved);
        m_page.controller->prepareProducts();
        const qsizetype alerts = m_alerts.shown().size();

        EXPECT_FALSE(tick());
        EXPECT_EQ(box().data(Qt::CheckStateRole), Qt::Unchecked);
        EXPECT_FALSE(shownApples().isIntangible());
        EXPECT_FALSE(storedIntangible());
        ASSERT_EQ(m_alerts.shown().size(), alerts + 1);
        EXPECT_EQ(m_alerts.shown().last().request.messageText,
                  QStringLiteral("The changes were not stored."));
        EXPECT_EQ(said(), c.words);

        // The catalog's own write, without the page's box.
        Product apples;
        apples.setId(m_apples);
        apples.setName(QStringLiteral("Apples"));
        apples.setIsIntangible(true);
        EXPECT_FALSE(m_page.controller->updateProduct(apples, {QStringLiteral("isIntangible")}));
        EXPECT_FALSE(storedIntangible());
        EXPECT_EQ(said(), c.words);
    }

    // The product editor's box: refused, the editor stays open with what was typed.
    m_page.controller->editProduct(&shownApples(), QRect());
    ProductEditor &editor = *m_page.controller->productEditor();
    editor.intangibleCheckBox()->setChecked(true);
    editor.okButton()->click();
    EXPECT_FALSE(storedIntangible());
    EXPECT_TRUE(editor.popover()->isVisible());
    EXPECT_EQ(said(), heldText);
}

// Every kind of document that moves stock holds the mark off, draft or confirmed; a sale of
// intangibles moves none and does not.
TEST_F(IntangibleMark, IsRefusedWhileTheProductStandsInADocumentThatMovesStock)
{
    const QString day = Formatting::shortDateText(dated());
    const QString draft = QStringLiteral("'Apples' stands in the draft document '%1' of %2: a product in a "
                                         "document that moves stock cannot be marked intangible.");
    const struct
    {
        DocType kind;
        bool confirmed;
        QString words;
    } cases[] = {
        {DocType::BuyProduct, false, draft.arg("Buy Products", day)},
        {DocType::SellProduct, false, draft.arg("Sell Products", day)},
        {DocType::MoveProduct, false, draft.arg("Move Products", day)},
        {DocType::AddProduct, false, draft.arg("Add Products", day)},
        {DocType::DeleteProduct, false, draft.arg("Delete Products", day)},
        {DocType::Return, false, draft.arg("Return Products", day)},
        {DocType::SellProduct, true,
         QStringLiteral("'Apples' stands in the confirmed document 'Sell Products' #3 of %1: a product in a "
                        "document that moves stock cannot be marked intangible.")
             .arg(day)},
        {DocType::SellIntangibles, false, QString()},
        {DocType::SellIntangibles, true, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind.name().toStdString() + (c.confirmed ? " confirmed" : " draft"));
        connector().freeSQL<Product>(QStringLiteral("DELETE FROM product_doc_row"), {}, true);
        connector().freeSQL<Product>(QStringLiteral("DELETE FROM product_doc"), {}, true);
        connector().freeSQL<Product>(QStringLiteral("UPDATE product SET is_intangible=0"), {}, true);
        storeDocument(c.kind, c.confirmed, c.confirmed ? 3 : 0);
        m_page.controller->prepareProducts();
        const qsizetype alerts = m_alerts.shown().size();

        EXPECT_EQ(tick(), c.words.isEmpty());
        EXPECT_EQ(storedIntangible(), c.words.isEmpty());
        EXPECT_EQ(box().data(Qt::CheckStateRole), c.words.isEmpty() ? Qt::Checked : Qt::Unchecked);
        EXPECT_EQ(m_alerts.shown().size(), alerts + (c.words.isEmpty() ? 0 : 1));
        if (!c.words.isEmpty()) {
            EXPECT_EQ(said(), c.words);
        }
    }
}

// Without stock or documents the mark is taken, from the box and from a new product's editor; a
// level brought to zero is no stock. Taking the mark off is never refused: a file from before may
// hold an intangible product with stock.
TEST_F(IntangibleMark, IsTakenWithoutStockOrDocumentsAndAlwaysTakenOff)
{
    EXPECT_TRUE(tick());
    EXPECT_TRUE(storedIntangible());
    EXPECT_EQ(box().data(Qt::CheckStateRole), Qt::Checked);

    connector().freeSQL<Product>(QStringLiteral("UPDATE product SET is_intangible=0"), {}, true);
    addStockRow(m_main, m_apples, 0, 0);
    m_page.controller->prepareProducts();
    EXPECT_TRUE(tick());
    EXPECT_TRUE(storedIntangible());

    addStockRow(m_main, m_apples, 10, 0);
    storeDocument(DocType::BuyProduct, false);
    m_page.controller->prepareProducts();
    EXPECT_TRUE(m_page.view->model()->setData(box(), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(storedIntangible());

    m_page.controller->addProduct(nullptr);
    ProductEditor &editor = *m_page.controller->productEditor();
    editor.nameField()->setText(QStringLiteral("Consulting"));
    editor.intangibleCheckBox()->setChecked(true);
    editor.okButton()->click();
    const auto consulting = connector().freeSQL<Product>(QStringLiteral("WHERE name=?"), {"Consulting"});
    ASSERT_EQ(consulting.size(), 1u);
    EXPECT_TRUE(consulting.front()->isIntangible());
    EXPECT_TRUE(m_alerts.shown().isEmpty());
}
