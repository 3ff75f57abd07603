// The product editor's counterparty: the pick, clearing it and the discount it brings.
#include "ProductDocumentViewController.h"

#include "ProductDocumentView.h"
#include "ProductKindRules.h"
#include "ProductRowsModel.h"

#include <Contragent.h>
#include <ContragentSelectView.h>
#include <Formatting.h>
#include <NumberField.h>
#include <ProductDocument.h>
#include <RecordColors.h>
#include <RecordCopy.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

void ProductDocumentViewController::selectContragent()
{
    m_contragentSelectView->showUnder(view()->selectContragentButton(), false);
    m_contragentSelectView->setSender(this);
}

void ProductDocumentViewController::setNewContragent(Contragent *contragent)
{
    ProductDocument *doc = productDocument();
    if (!contragent || !doc || doc->confirmed())
        return;
    doc->insertContragent(RecordCopy::copyOf(*contragent).release());
    showContragent();
    view()->deferment()->setValue(int(contragent->deferment()));
    checkControlls();
    if (ProductKindRules::discountEnabled(kind()))
        checkDiscount();
}

// Prices set by an earlier discount stay.
void ProductDocumentViewController::clearContragent()
{
    ProductDocument *doc = productDocument();
    if (doc->confirmed())
        return;
    doc->insertContragent(new Contragent);
    showContragent();
    view()->deferment()->setValue(0);
    checkControlls();
}

void ProductDocumentViewController::showContragent()
{
    ProductDocumentView *page = view();
    const ProductDocument *doc = productDocument();
    const Contragent *contragent = doc->contragent();
    page->contragentField()->setText(contragent ? contragent->name() : QString());
    const double balance = contragent ? contragent->balance() : 0;
    page->contragentBalance()->setText(Formatting::amountText(balance));
    DocumentEditorView::colourText(page->contragentBalance(), RecordColors::balanceColor(balance));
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
