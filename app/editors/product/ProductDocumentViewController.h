#pragma once

#include "ProductDocumentTotals.h"

#include <DocumentEditorController.h>

#include <QModelIndex>

#include <memory>
#include <vector>

class ContragentSelectView;
class Params;
class Product;
class ProductDocument;
class ProductDocumentView;
class ProductView;
class ProductViewController;
class QLabel;
class Stock;
class TaggedPopUpButton;

// The controller of one product document editor (purchase, sale, sale of intangibles, move,
// addition, write-off, return): it fills the form for the kind, keeps the warehouses and the
// totals, takes the counterparty pick and products dropped from the product list beside the
// form, and hands the form's values to the posting.
class ProductDocumentViewController : public DocumentEditorController
{
    Q_OBJECT

public:
    explicit ProductDocumentViewController(std::unique_ptr<DocumentModel> document,
                                           QObject *parent = nullptr);
    ~ProductDocumentViewController() override;

    ProductDocument *productDocument() const;
    ProductDocumentView *view() const;
    ProductViewController *productList() const { return m_products; }
    ProductView *productListView() const { return m_productView; }
    ContragentSelectView *contragentSelectView() const { return m_contragentSelectView; }

    void instantiateMainView() override;
    void prepareData() override;

    // The warehouses into both pop-ups (name order, an empty entry first); the document's own
    // warehouses stay chosen, and a new document gets its kind's default warehouse once.
    void prepareStocks();
    void calculateTotals();
    // Sale prices less the counterparty's discount for every priced row.
    void checkDiscount();
    // Marks the required values and enables the buttons.
    void checkControlls();
    // Hides the product list's columns the editor does not use.
    void initialColumnHide();
    // Removes the selected row; a stored row is deleted from storage at once.
    void deleteRow();
    // Print: a sale prints as its invoice, a draft with the values the form shows; other kinds
    // print the page as the screen shows it.
    void print(QObject *sender);
    // A product of the list as the document's kind narrows it (drag text "Product_<id>").
    const Product *productForIdentifier(const QString &identifier) const;
    // ", " is not part of it: the sign of the project's currency.
    QString currencySign() const;

    void updateInterface() override;

    // The totals and the document's discount, as decimals.
    Decimal balanceDue() const override;
    Decimal contragentDiscount() const override;
    bool vatCheck() const override;
    bool gstCheck() const override;
    Decimal vatAmount() const override;
    qint64 deferment() const override;

protected:
    QString changedNotification() const override;
    void takePendingEdits() override;
    QString refusedInput() const override;
    bool removeDocument(RecordStore &store) override;
    void refreshParties() override;
    // A pick brings the counterparty's deferment and discount; a clear leaves the prices.
    void contragentTaken() override;

private:
    void wireForm();
    void wireFields();
    void makeProductList();
    void addProductAt(const QModelIndex &index);
    void observeCatalogs();
    void updateStocks();
    void chooseStock(bool outgoing);
    void setDefaults();
    void showDocument();
    void showTaxMode();
    void showTaxColumns();
    void showContragent();
    void taxesChecked();
    void discountChanged(double percent);
    void refreshProductList();
    void markEdited();

    ContragentSelectView *m_contragentSelectView = nullptr;
    ProductViewController *m_products = nullptr;
    ProductView *m_productView = nullptr;
    QLabel *m_productCaption = nullptr;
    std::unique_ptr<Params> m_params;
    std::vector<std::unique_ptr<Stock>> m_stocks;
    bool m_defaultsApplied = false;
    ProductDocumentTotals::Totals m_totals;
};
