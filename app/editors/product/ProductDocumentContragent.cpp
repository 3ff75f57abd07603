// The product editor's counterparty: the pick, clearing it and the discount it brings.
#include "ProductDocumentViewController.h"

#include "ProductDocumentView.h"
#include "ProductKindRules.h"
#include "ProductRowsModel.h"

#include <Contragent.h>
#include <Formatting.h>
#include <NumberField.h>
#include <ProductDocument.h>
#include <RecordColors.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

void ProductDocumentViewController::contragentTaken()
{
    const Contragent *contragent = productDocument()->contragent();
    const bool picked = productDocument()->contragentID() != 0;
    showContragent();
    view()->deferment()->setValue(picked && contragent ? int(contragent->deferment()) : 0);
    checkControlls();
    if (picked && ProductKindRules::discountEnabled(kind()))
        checkDiscount();
}

void ProductDocumentViewController::showContragent()
{
    ProductDocumentView *page = view();
    const ProductDocument *doc = productDocument();
    const Contragent *contragent = doc->contragent();
    DocumentEditorView::showPickedName(page->contragentField(), contragent ? contragent->name() : QString());
    const Decimal balance = contragent ? contragent->innerBalance() : Decimal();
    page->contragentBalance()->setText(Formatting::amountText(balance));
    DocumentEditorView::colourText(page->contragentBalance(), RecordColors::balanceColor(balance.toDouble()));
    if (doc->confirmed())
        return;
    const double discount = contragent ? contragent->discount() : 0;
    const QSignalBlocker blocker(page->discountSlider());
    page->discount()->setValue(discount);
    page->discountSlider()->setValue(qRound(discount));
}

// The discount control re-prices from the counterparty's discount, as a new pick does.
void ProductDocumentViewController::discountChanged(double percent)
{
    ProductDocument *doc = productDocument();
    if (doc->confirmed() || !doc->contragent())
        return;
    doc->contragent()->setDiscount(percent);
    showContragent();
    checkDiscount();
    markEdited();
}

void ProductDocumentViewController::checkDiscount()
{
    ProductDocument *doc = productDocument();
    if (!doc || !view() || !doc->contragent())
        return;
    const Contragent &contragent = *doc->contragent();
    ProductDocumentTotals::applyDiscount(doc->rows(), contragent.innerDiscount(),
                                         contragent.decimalHandler());
    view()->rowsModel()->reload();
    calculateTotals();
}

void ProductDocumentViewController::refreshParties()
{
    showContragent();
}
