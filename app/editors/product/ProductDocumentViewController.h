#pragma once

#include "ProductDocumentTotals.h"

#include <ContragentSelectProtocol.h>
#include <DocumentEditorController.h>
#include <Subscription.h>

#include <vector>

class ContragentSelectView;
class Product;
class ProductDocument;
class ProductDocumentView;
class ProductView;
class ProductViewController;
class TaggedPopUpButton;

// The controller of one product document editor (purchase, sale, move, addition, write-off,
// return): it fills the form for the kind, keeps the totals, takes the counterparty pick and
// products dropped from the product list beside the form, and hands the form's values to the
// posting.
class ProductDocumentViewController : public DocumentEditorController, public ContragentSelectProtocol
{
    Q_OBJECT

public:
    explicit ProductDocumentViewController(std::unique_ptr<DocumentModel> document,
                                           QObject *parent = nullptr);
    ~ProductDocumentViewController() override;

    ProductDocument *productDocument() const;
    ProductDocumentView *view() const;
    ProductViewController *productList() const { return m_products; }
    ContragentSelectView *contragentSelectView() const { return m_contragentSelectView; }

    void instantiateMainView() override;
    void prepareData() override;
    void confirmDoc() override;

    void prepareStocks();
    void calculateTotals();
    // Sale prices less the counterparty's discount for every priced row.
    void checkDiscount();
    // Enables Save and Confirm while every required value is there.
    void checkControlls();
    void selectContragent();
    void setNewContragent(Contragent *contragent) override;
    // Print: a sale prints as its invoice, a draft with the values the form shows; other kinds
    // print nothing.
    void print(QObject *sender);
    // A product of the list dropped on the rows (drag text "Product_<id>").
    const Product *productForIdentifier(const QString &identifier) const;

    double balanceDue() const override;
    double contragentDiscount() const override;
    bool vatCheck() const override;
    bool gstCheck() const override;
    double vatAmount() const override;
    qint64 deferment() const override;

protected:
    QString changedNotification() const override;
    void takePendingEdits() override;
    void refreshParties() override;

private:
    void wireForm();
    void makeProductList();
    void chooseStock(TaggedPopUpButton *popUp, bool outgoing);
    void showDocument();
    void showContragent();
    qint64 kind() const;

    ContragentSelectView *m_contragentSelectView = nullptr;
    ProductViewController *m_products = nullptr;
    ProductView *m_productView = nullptr;
    ProductDocumentTotals::Totals m_totals;
    std::vector<Subscription> m_catalogChanges;
};
