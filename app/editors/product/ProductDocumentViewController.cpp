#include "ProductDocumentViewController.h"

#include "ProductDocumentPrint.h"
#include "ProductDocumentView.h"
#include "ProductKindRules.h"
#include "ProductRowsModel.h"

#include <Connector.h>
#include <Constants.h>
#include <Contragent.h>
#include <ContragentSelectView.h>
#include <Formatting.h>
#include <Letterhead.h>
#include <NotificationCenter.h>
#include <NumberField.h>
#include <ProductDocument.h>
#include <ProductView.h>
#include <ProductViewController.h>
#include <RecordColors.h>
#include <RecordCopy.h>
#include <Stock.h>
#include <TaggedPopUpButton.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>

ProductDocumentViewController::ProductDocumentViewController(std::unique_ptr<DocumentModel> document,
                                                             QObject *parent)
    : DocumentEditorController(QStringLiteral("Product"), std::move(document), parent)
{}

ProductDocumentViewController::~ProductDocumentViewController() = default;

ProductDocument *ProductDocumentViewController::productDocument() const
{
    return qobject_cast<ProductDocument *>(document());
}

ProductDocumentView *ProductDocumentViewController::view() const
{
    return qobject_cast<ProductDocumentView *>(mainView());
}

qint64 ProductDocumentViewController::kind() const
{
    return document() ? document()->docTypeID() : 0;
}

void ProductDocumentViewController::instantiateMainView()
{
    auto *page = new ProductDocumentView;
    attachView(page);
    m_contragentSelectView = new ContragentSelectView(page);
    makeProductList();
    wireForm();
    NotificationCenter &center = NotificationCenter::defaultCenter();
    m_catalogChanges.push_back(center.observe(ContragentChangedNotification, [this](const Notification &) {
        if (m_contragentSelectView)
            m_contragentSelectView->prepareContragents(connector());
    }));
    m_catalogChanges.push_back(
        center.observe(StockChangedNotification, [this](const Notification &) { prepareStocks(); }));
}

void ProductDocumentViewController::makeProductList()
{
    m_products = new ProductViewController(this);
    m_productView = new ProductView;
    m_productView->setController(m_products);
    m_products->setView(m_productView);
    view()->splitter()->addWidget(m_productView);
    view()->splitter()->setStretchFactor(0, 3);
    view()->splitter()->setStretchFactor(1, 2);
}

void ProductDocumentViewController::wireForm()
{
    ProductDocumentView *page = view();
    page->rowsModel()->setProductResolver(
        [this](const QString &identifier) { return productForIdentifier(identifier); });
    connect(page->rowsModel(), &ProductRowsModel::rowsEdited, this, [this] {
        calculateTotals();
        checkControlls();
    });
    connect(page->deleteRowButton(), &QPushButton::clicked, this,
            [page] { page->rowsModel()->removeRowAt(page->table()->currentIndex().row()); });
    connect(page, &ProductDocumentView::printRequested, this, &ProductDocumentViewController::print);
    connect(page->selectContragentButton(), &QPushButton::clicked, this, [this] { selectContragent(); });
    connect(page->stockFrom(), &TaggedPopUpButton::tagActivated, this,
            [this, page] { chooseStock(page->stockFrom(), true); });
    connect(page->stockTo(), &TaggedPopUpButton::tagActivated, this,
            [this, page] { chooseStock(page->stockTo(), false); });
    for (QCheckBox *box : {page->vatCheck(), page->gstCheck()})
        connect(box, &QCheckBox::toggled, this, [this] { calculateTotals(); });
    connect(page->shipment(), &NumberField::editEnded, this, [this] { calculateTotals(); });
    connect(page->discount(), &NumberField::editEnded, this, [this] { checkDiscount(); });
}

void ProductDocumentViewController::prepareData()
{
    ProductDocumentView *page = view();
    ProductDocument *doc = productDocument();
    if (!page || !doc)
        return;
    prepareTitle();
    page->applyKindRules(kind());
    page->rowsModel()->setDocument(doc);
    prepareStocks();
    if (ProductKindRules::contragentEnabled(kind()))
        m_contragentSelectView->prepareContragents(connector());
    showDocument();
    m_products->setDocument(doc);
    m_products->prepareProducts();
    calculateTotals();
    checkControlls();
    page->setReadOnly(doc->confirmed());
}

void ProductDocumentViewController::showDocument()
{
    ProductDocumentView *page = view();
    const ProductDocument *doc = productDocument();
    page->vatCheck()->setChecked(doc->withVAT());
    page->gstCheck()->setChecked(doc->withGST());
    page->shipment()->setValue(doc->shipment());
    page->discount()->setValue(doc->contragentDiscount());
    showContragent();
}

void ProductDocumentViewController::prepareStocks()
{
    ProductDocumentView *page = view();
    if (!page)
        return;
    const auto stocks = connector().freeSQL<Stock>(std::nullopt);
    for (TaggedPopUpButton *popUp : {page->stockFrom(), page->stockTo()}) {
        popUp->clear();
        popUp->addEntry(QString(), 0);
        for (const auto &stock : stocks)
            popUp->addEntry(stock->name(), stock->id());
    }
    page->stockFrom()->selectTag(productDocument()->stockFromID());
    page->stockTo()->selectTag(productDocument()->stockToID());
}

void ProductDocumentViewController::chooseStock(TaggedPopUpButton *popUp, bool outgoing)
{
    ProductDocument *doc = productDocument();
    const qint64 id = popUp->selectedTag();
    std::unique_ptr<Stock> stock = id != 0 ? connector().get<Stock>(id) : nullptr;
    Stock *chosen = stock ? stock.release() : new Stock;
    if (outgoing)
        doc->insertStockFrom(chosen);
    else
        doc->insertStockTo(chosen);
    if (outgoing)
        m_products->prepareProducts();
    checkControlls();
}

void ProductDocumentViewController::calculateTotals()
{
    ProductDocumentView *page = view();
    if (!page || !productDocument())
        return;
    m_totals = ProductDocumentTotals::totals(
        productDocument()->rows(),
        ProductDocumentTotals::taxMode(page->vatCheck()->isChecked(), page->gstCheck()->isChecked()),
        page->shipment()->value());
    page->totalAmount()->setText(Formatting::amountText(m_totals.quantity));
    page->totalPacks()->setText(Formatting::amountText(m_totals.packs));
    page->totalSum()->setText(Formatting::amountText(m_totals.net));
    page->vatAmount()->setText(Formatting::amountText(m_totals.tax));
    page->balanceDue()->setText(Formatting::amountText(m_totals.balanceDue));
}

void ProductDocumentViewController::checkDiscount()
{
    ProductDocument *doc = productDocument();
    if (!doc || !view())
        return;
    ProductDocumentTotals::applyDiscount(doc->rows(), Decimal::fromDouble(view()->discount()->value()),
                                         doc->contragent() ? doc->contragent()->decimalHandler()
                                                           : DecimalHandler::money());
    view()->rowsModel()->reload();
    calculateTotals();
}

void ProductDocumentViewController::checkControlls()
{
    ProductDocumentView *page = view();
    const ProductDocument *doc = productDocument();
    if (!page || !doc || doc->confirmed())
        return;
    const qint64 k = kind();
    const bool complete = (!ProductKindRules::stockFromEnabled(k) || doc->stockFromID() != 0) &&
                          (!ProductKindRules::stockToEnabled(k) || doc->stockToID() != 0) &&
                          (!ProductKindRules::contragentEnabled(k) || doc->contragentID() != 0) &&
                          !doc->rows().isEmpty();
    page->saveButton()->setEnabled(complete);
    page->confirmButton()->setEnabled(complete);
}

void ProductDocumentViewController::selectContragent()
{
    m_contragentSelectView->showUnder(view()->selectContragentButton(), false);
    m_contragentSelectView->setSender(this);
}

void ProductDocumentViewController::setNewContragent(Contragent *contragent)
{
    ProductDocument *doc = productDocument();
    if (!contragent || !doc)
        return;
    doc->setContragent(RecordCopy::copyOf(*contragent).release());
    doc->setContragentID(contragent->id());
    showContragent();
    if (ProductKindRules::discountEnabled(kind())) {
        view()->discount()->setValue(contragent->discount());
        checkDiscount();
    }
    checkControlls();
}

void ProductDocumentViewController::print(QObject *sender)
{
    ProductDocument *doc = productDocument();
    if (!doc || !view() || !ProductDocumentPrint::printsInvoice(kind()))
        return;
    if (!doc->confirmed()) {
        takePendingEdits();
        ProductDocumentPrint::takeFormValues(*doc, {doc->innerDate(), m_totals.balanceDue,
                                                    view()->shipment()->value(), vatCheck(), gstCheck(),
                                                    m_totals.tax, deferment()});
    }
    ProductDocumentPrint::print(*doc, ProductDocumentPrint::visibleColumns(*view()->table()),
                                Letterhead::read(connector()), sender);
}

void ProductDocumentViewController::showContragent()
{
    const ProductDocument *doc = productDocument();
    const Contragent *contragent = doc->contragent();
    const bool chosen = contragent && doc->contragentID() != 0;
    view()->contragentName()->setText(chosen ? contragent->name() : QString());
    view()->contragentBalance()->setText(chosen ? Formatting::amountText(contragent->balance()) : QString());
}

const Product *ProductDocumentViewController::productForIdentifier(const QString &identifier) const
{
    return m_products ? qobject_cast<const Product *>(m_products->getItemWithIdentifier(identifier))
                      : nullptr;
}

void ProductDocumentViewController::confirmDoc()
{
    setJustConfirmed(true);
    DocumentEditorController::confirmDoc();
}

double ProductDocumentViewController::balanceDue() const
{
    return m_totals.balanceDue.toDouble();
}

double ProductDocumentViewController::contragentDiscount() const
{
    return view() ? view()->discount()->value() : 0;
}

bool ProductDocumentViewController::vatCheck() const
{
    return view() && view()->vatCheck()->isChecked();
}

bool ProductDocumentViewController::gstCheck() const
{
    return view() && view()->gstCheck()->isChecked();
}

double ProductDocumentViewController::vatAmount() const
{
    return m_totals.tax.toDouble();
}

qint64 ProductDocumentViewController::deferment() const
{
    return view() ? qint64(view()->deferment()->value()) : 0;
}

QString ProductDocumentViewController::changedNotification() const
{
    return ProductDocChangedNotification;
}

void ProductDocumentViewController::takePendingEdits()
{
    ProductDocumentView *page = view();
    ProductDocument *doc = productDocument();
    if (!page || !doc)
        return;
    for (NumberField *field : {page->shipment(), page->discount(), page->deferment()})
        field->takePendingEdit();
    doc->setWithVAT(page->vatCheck()->isChecked());
    doc->setWithGST(page->gstCheck()->isChecked());
    doc->setShipment(page->shipment()->value());
    doc->setContragentDiscount(page->discount()->value());
    calculateTotals();
}

void ProductDocumentViewController::refreshParties()
{
    showContragent();
}
