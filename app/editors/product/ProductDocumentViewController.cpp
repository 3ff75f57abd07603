#include "ProductDocumentViewController.h"

#include "ProductDocumentPrint.h"
#include "ProductDocumentView.h"
#include "ProductKindRules.h"
#include "ProductRowsModel.h"

#include <CatalogAddButton.h>
#include <CatalogOutline.h>
#include <Connector.h>
#include <Constants.h>
#include <Contragent.h>
#include <ContragentSelectView.h>
#include <CurrencyStruct.h>
#include <DateField.h>
#include <DueDate.h>
#include <Formatting.h>
#include <KeyActivation.h>
#include <Letterhead.h>
#include <NumberField.h>
#include <Params.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductView.h>
#include <ProductViewController.h>
#include <RecordCopy.h>
#include <RecordStore.h>
#include <RecordTreeItemModel.h>
#include <Stock.h>
#include <TaggedPopUpButton.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

ProductDocumentViewController::ProductDocumentViewController(std::unique_ptr<DocumentModel> document,
                                                             QObject *parent)
    : DocumentEditorController(DocType::Family::Product, std::move(document), parent)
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

void ProductDocumentViewController::instantiateMainView()
{
    auto *page = new ProductDocumentView;
    attachView(page);
    m_contragentSelectView = new ContragentSelectView(page);
    m_contragentSelectView->setSender(this);
    setContragentPick({m_contragentSelectView, page->selectContragentButton(), page->clearContragentButton(),
                       [this] { m_contragentSelectView->prepareContragents(connector()); }});
    makeProductList();
    wireForm();
    wireFields();
    observeCatalogs();
}

void ProductDocumentViewController::makeProductList()
{
    m_products = new ProductViewController(this);
    m_productView = new ProductView;
    m_productView->setController(m_products);
    m_products->setView(m_productView);
    m_productCaption = new QLabel;
    m_productCaption->setObjectName(QStringLiteral("stockNameLabelForProducts"));
    m_products->setStockNameLabelForProducts(m_productCaption);
    m_products->setAddProductButton(m_productView->addButton());
    auto *pane = qobject_cast<QVBoxLayout *>(view()->catalogPane()->layout());
    pane->addWidget(m_productCaption);
    pane->addWidget(m_productView, 1);
    // One Tab leaves the rows table for the list the next product is picked from; Delete Row
    // follows the list.
    QWidget::setTabOrder(view()->table(), m_productView->outlineView());
    QWidget::setTabOrder(m_productView->addButton(), view()->deleteRowButton());
    // The keyboard's drop: the product under the cursor comes in as a dragged one does.
    KeyActivation::install(m_productView->outlineView(), {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Insert},
                           [this](const QModelIndex &index) { addProductAt(index); });
}

void ProductDocumentViewController::addProductAt(const QModelIndex &index)
{
    const auto *product = qobject_cast<const Product *>(m_productView->model()->recordAt(index));
    if (!product || productDocument()->confirmed())
        return;
    const int row = view()->rowsModel()->addDragged(product->getIdentifierForDragging());
    if (row >= 0)
        view()->focusQuantity(row);
}

void ProductDocumentViewController::observeCatalogs()
{
    for (const QString &name : {StockChangedNotification, ProductAmountChangedNotification})
        observeCatalog(name, [this] { updateStocks(); });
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
    // A selection enables the row removal and nothing else.
    connect(page->table()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { view()->updateDeleteRowButton(productDocument()->confirmed()); });
    connect(page->deleteRowButton(), &QPushButton::clicked, this, &ProductDocumentViewController::deleteRow);
    connect(page, &ProductDocumentView::printRequested, this, &ProductDocumentViewController::print);
    connect(page->stockFrom(), &TaggedPopUpButton::tagActivated, this, [this] { chooseStock(true); });
    connect(page->stockTo(), &TaggedPopUpButton::tagActivated, this, [this] { chooseStock(false); });
}

void ProductDocumentViewController::wireFields()
{
    ProductDocumentView *page = view();
    for (QCheckBox *box : {page->vatCheck(), page->gstCheck()})
        connect(box, &QCheckBox::clicked, this, &ProductDocumentViewController::taxesChecked);
    connect(page->shipment(), &NumberField::editEnded, this, [this] {
        productDocument()->setShipment(view()->shipment()->value());
        calculateTotals();
        markEdited();
    });
    connect(page->discount(), &NumberField::editEnded, this,
            [this] { discountChanged(view()->discount()->value()); });
    connect(page->discountSlider(), &QSlider::valueChanged, this,
            [this](int percent) { discountChanged(percent); });
    connect(page->date(), &DateField::dateTimeChanged, this, [this](const QDateTime &date) {
        productDocument()->setInnerDate(date);
        markEdited();
    });
    connect(page->deferment(), &QSpinBox::valueChanged, this, [this] { markEdited(); });
}

// A change the document has not stored yet: Save is on again.
void ProductDocumentViewController::markEdited()
{
    if (view() && !productDocument()->confirmed())
        view()->saveButton()->setEnabled(refusedInput().isEmpty());
}

void ProductDocumentViewController::prepareData()
{
    ProductDocumentView *page = view();
    ProductDocument *doc = productDocument();
    if (!page || !doc)
        return;
    prepareTitle();
    m_params = connector().get<Params>(1);
    if (!m_params)
        m_params = std::make_unique<Params>();
    page->applyKindRules(kind());
    page->prepareSelf(doc->confirmed(), int(m_params->maxDeferment()));
    if (doc->id() == 0) {
        doc->setWithGST(m_params->useGST());
        doc->setWithVAT(m_params->useVAT());
    }
    page->rowsModel()->setDocument(doc);
    // A stored draft's rows are priced with the discount it was saved with.
    if (doc->id() != 0 && doc->contragentID() != 0 && doc->contragent())
        doc->contragent()->setDiscount(doc->contragentDiscount());
    if (ProductKindRules::contragentEnabled(kind()))
        prepareContragents();
    prepareStocks();
    showDocument();
    if (!doc->confirmed()) {
        m_products->setDocument(doc);
        m_products->prepareProducts();
        initialColumnHide();
    }
    page->addCurrency(currencySign());
    showTaxMode();
    calculateTotals();
    checkControlls();
    if (doc->confirmed())
        page->setReadOnly(true);
    rememberStoredState();
}

void ProductDocumentViewController::showDocument()
{
    ProductDocumentView *page = view();
    const ProductDocument *doc = productDocument();
    {
        const QSignalBlocker dateBlocker(page->date());
        page->date()->setDateTime(doc->innerDate());
    }
    page->shipment()->setValue(doc->shipment());
    // A stored document's due date gives its deferment back; a new one starts with none.
    const qint64 days =
        doc->id() != 0 ? DueDate::daysAfter(doc->innerDate(), doc->innerPayToDate(), clock().timeZone()) : 0;
    {
        const QSignalBlocker defermentBlocker(page->deferment());
        page->deferment()->setValue(int(days));
    }
    showContragent();
    // A confirmed document shows the discount it was posted with.
    if (doc->confirmed()) {
        const QSignalBlocker sliderBlocker(page->discountSlider());
        page->discount()->setValue(doc->contragentDiscount());
        page->discountSlider()->setValue(qRound(doc->contragentDiscount()));
    }
}

// A new document takes the project's tax modes, a stored one shows its own; a box is open to
// the user when the project uses that tax or the document has it.
void ProductDocumentViewController::showTaxMode()
{
    ProductDocumentView *page = view();
    const ProductDocument *doc = productDocument();
    page->vatCheck()->setChecked(doc->withVAT());
    page->gstCheck()->setChecked(doc->withGST());
    page->vatCheck()->setEnabled(!doc->confirmed() && (m_params->useVAT() || doc->withVAT()));
    page->gstCheck()->setEnabled(!doc->confirmed() && (m_params->useGST() || doc->withGST()));
    showTaxColumns();
}

// Rows are priced, and the table's columns shown, by the document's tax mode.
void ProductDocumentViewController::showTaxColumns()
{
    const ProductDocument *doc = productDocument();
    view()->rowsModel()->setTaxMode(ProductDocumentTotals::taxMode(doc->withVAT(), doc->withGST()));
    view()->showHideColumns(currencySign(), kind());
}

void ProductDocumentViewController::taxesChecked()
{
    ProductDocumentView *page = view();
    ProductDocument *doc = productDocument();
    doc->setWithVAT(page->vatCheck()->isChecked());
    doc->setWithGST(page->gstCheck()->isChecked());
    showTaxColumns();
    calculateTotals();
    markEdited();
}

QString ProductDocumentViewController::currencySign() const
{
    return CurrencyStruct::typeFromInt(m_params ? m_params->defaultCurrency() : 0).sign();
}

void ProductDocumentViewController::initialColumnHide()
{
    CatalogOutline *outline = m_productView->outlineView();
    const RecordCells &cells = m_productView->model()->cells();
    for (const char *unused : {"selected", "hidden", "description"}) {
        const int column = cells.indexOf(QLatin1String(unused));
        if (column >= 0)
            outline->setColumnHidden(column, true);
    }
    // Beside a form the list is narrow: names take less than on the catalog page.
    outline->setColumnWidth(cells.indexOf(QStringLiteral("name")), 170);
    // Nothing is taken from stock in a purchase or an addition.
    const bool stockShown = kind() != DocType::BuyProduct && kind() != DocType::AddProduct;
    int visual = 1;
    for (const char *stock : {"amount", "reserve"}) {
        const int column = cells.indexOf(QLatin1String(stock));
        outline->setColumnHidden(column, !stockShown);
        // Beside the name, so a narrow list still shows what the warehouse holds.
        if (stockShown)
            outline->header()->moveSection(outline->header()->visualIndex(column), visual++);
    }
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

void ProductDocumentViewController::checkControlls()
{
    if (ProductDocumentView *page = view())
        page->checkControlls(*productDocument(), m_totals.quantity.toDouble());
}

void ProductDocumentViewController::deleteRow()
{
    ProductDocument *doc = productDocument();
    const QModelIndexList selected = view()->table()->selectionModel()->selectedRows();
    if (doc->confirmed() || selected.isEmpty())
        return;
    const int index = selected.first().row();
    ProductDocumentRow *row = doc->rows().value(index);
    if (!row)
        return;
    // A stored row leaves storage at once; when that is refused it stays, and the user learns why.
    if (row->id() != 0) {
        const QString failure =
            writeChecked(OwnRow::Kept, [row](RecordStore &store) { return store.remove(*row); });
        if (!failure.isEmpty())
            return showWriteFailure(tr("The row was not deleted."), failure);
    }
    view()->rowsModel()->removeRowAt(index);
}

void ProductDocumentViewController::print(QObject *sender)
{
    ProductDocument *doc = productDocument();
    if (!doc || !view())
        return;
    // Only a sale has a printout of its own; the other kinds print the page as every editor does.
    if (!ProductDocumentPrint::printsInvoice(kind())) {
        view()->BaseView::print(sender);
        return;
    }
    if (!doc->confirmed()) {
        takePendingEdits();
        // The date in the clock's zone, so that the due date counts its calendar days as Save does.
        ProductDocumentPrint::takeFormValues(*doc, {clock().timeZone().wallTime(doc->innerDate()),
                                                    m_totals.balanceDue, view()->shipment()->value(),
                                                    vatCheck(), gstCheck(), m_totals.tax, deferment()});
    }
    ProductDocumentPrint::print(*doc, ProductDocumentPrint::visibleColumns(*view()->table()),
                                Letterhead::read(connector()), sender);
}

QString ProductDocumentViewController::changedNotification() const
{
    return ProductDocChangedNotification;
}

void ProductDocumentViewController::takePendingEdits()
{
    ProductDocumentView *page = view();
    ProductDocument *doc = productDocument();
    if (!page || !doc || doc->confirmed())
        return;
    for (NumberField *field : {page->shipment(), page->discount()})
        field->takePendingEdit();
    page->deferment()->interpretText();
    doc->setWithVAT(page->vatCheck()->isChecked());
    doc->setWithGST(page->gstCheck()->isChecked());
    doc->setShipment(page->shipment()->value());
    doc->setContragentDiscount(page->discount()->value());
    doc->setInnerPayToDate(DueDate::after(doc->innerDate(), page->deferment()->value(), clock().timeZone()));
    calculateTotals();
    doc->setInnerDocSum(m_totals.balanceDue.rounded(doc->decimalHandler()));
}

// Rows never stored are only dropped; the stored ones go before the document.
bool ProductDocumentViewController::removeDocument(RecordStore &store)
{
    ProductDocument *doc = productDocument();
    for (ProductDocumentRow *row : doc->rows()) {
        if (row->id() != 0 && !store.remove(*row))
            return false;
    }
    return store.remove(*doc);
}

void ProductDocumentViewController::updateInterface()
{
    DocumentEditorController::updateInterface();
    if (productDocument()->confirmed() && m_products && productDocument()->id() != 0)
        refreshProductList();
}

// After posting the list shows the new stock, narrowed and with its columns as before.
void ProductDocumentViewController::refreshProductList()
{
    if (!m_products->document())
        return;
    m_products->prepareProducts();
    initialColumnHide();
    m_products->prepareStockAmount();
}

const Product *ProductDocumentViewController::productForIdentifier(const QString &identifier) const
{
    if (!m_products)
        return nullptr;
    for (ProductModel *node : m_products->catalog().flattened()) {
        auto *product = qobject_cast<const Product *>(node);
        if (product && node->getIdentifierForDragging() == identifier)
            return product;
    }
    return nullptr;
}

Decimal ProductDocumentViewController::balanceDue() const
{
    return m_totals.balanceDue;
}

// Taken from the discount field with the other pending edits before every posting.
Decimal ProductDocumentViewController::contragentDiscount() const
{
    return productDocument() ? productDocument()->innerContragentDiscount() : Decimal();
}

bool ProductDocumentViewController::vatCheck() const
{
    return view() && view()->vatCheck()->isChecked();
}

bool ProductDocumentViewController::gstCheck() const
{
    return view() && view()->gstCheck()->isChecked();
}

Decimal ProductDocumentViewController::vatAmount() const
{
    return m_totals.tax;
}

qint64 ProductDocumentViewController::deferment() const
{
    return view() ? qint64(view()->deferment()->value()) : 0;
}

QString ProductDocumentViewController::refusedInput() const
{
    const ProductDocumentView *page = view();
    return page ? page->rowsModel()->refusal() : QString();
}
