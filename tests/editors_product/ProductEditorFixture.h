#pragma once

#include <ContragentSelectView.h>
#include <DocumentEditorFixture.h>
#include <ProductDocumentView.h>
#include <ProductDocumentViewController.h>
#include <ScriptedShell.h>

#include <QList>
#include <QVariant>

// An editor project with two warehouses ("Main", the default, holding 100 of every tangible
// product, and "Annex", empty), a customer with a discount of 12.5 %, five priced products
// (price 10 x n, base cost 6 x n, VAT 20 %, GST 10 %), one intangible service and a product
// group; product editors open in the editors' tab control.
class ProductEditorFixture : public DocumentEditorFixture<ProductDocumentViewController, ProductDocument>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Drops a text on the rows table (plain text, as from another application); false when
    // the table refuses it.
    static bool drop(ProductDocumentViewController *editor, const QString &dragText);
    // Drags the product from its row of the product list beside the form onto the rows table;
    // a product the list does not show is dropped as its plain drag text.
    static bool dropProduct(ProductDocumentViewController *editor, qint64 productID);
    // Types a value into a cell of the rows table.
    static void edit(ProductDocumentViewController *editor, int row, const QString &column,
                     const QVariant &value);
    static QVariant cell(ProductDocumentViewController *editor, int row, const QString &column);
    // Five rows: each product dropped, the first one twice, then the amounts 2 to 6 typed.
    static void enterFiveRows(ProductDocumentViewController *editor, const QList<qint64> &products);

    // The project's tax modes and currency, read by editors opened afterwards.
    void setParams(bool useVAT, bool useGST, qint64 currency = 2);
    qint64 addStock(const QString &name, bool isDefault = false, bool hidden = false);
    void putOnStock(qint64 stockID, qint64 productID, double amount);
    double onStock(qint64 stockID, qint64 productID);
    int storedRows();
    // The file the connector has open, as another process of the program opens it.
    static QString projectPath(Connector &connector);
    // A picture of the page for a person to look at, written only when TARVIK_SCREENSHOTS
    // names a folder.
    static void snapshot(ProductDocumentViewController *editor, const QString &name);

    // The product list beside the form reads through the shell's connector.
    std::unique_ptr<ScriptedShell> shell;
    qint64 mainStock = 0;
    qint64 annexStock = 0;
    qint64 customer = 0;
    qint64 groupID = 0;
    qint64 serviceID = 0;
    QList<qint64> products;
};
