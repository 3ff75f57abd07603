#include "PropertyDocumentViewController.h"

#include "PropertyChoiceLists.h"
#include "PropertyDocumentView.h"
#include "PropertyKindRules.h"
#include "PropertySelectView.h"

#include <Connector.h>
#include <Constants.h>
#include <Contragent.h>
#include <ContragentSelectView.h>
#include <DueDate.h>
#include <Formatting.h>
#include <NumberField.h>
#include <Params.h>
#include <Popover.h>
#include <PropertyDocument.h>
#include <RecordCopy.h>
#include <TaggedPopUpButton.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

PropertyDocumentViewController::PropertyDocumentViewController(std::unique_ptr<DocumentModel> document,
                                                               QObject *parent)
    : DocumentEditorController(DocType::Family::Property, std::move(document), parent)
{}

PropertyDocumentViewController::~PropertyDocumentViewController() = default;

PropertyDocument *PropertyDocumentViewController::propertyDocument() const
{
    return qobject_cast<PropertyDocument *>(document());
}

PropertyDocumentView *PropertyDocumentViewController::view() const
{
    return qobject_cast<PropertyDocumentView *>(mainView());
}

bool PropertyDocumentViewController::contragentEnabled() const
{
    return PropertyKindRules::contragentEnabled(kind());
}

bool PropertyDocumentViewController::propertyTextEnabled() const
{
    return PropertyKindRules::propertyTextEnabled(kind());
}

bool PropertyDocumentViewController::propertyControllsEnabled() const
{
    return PropertyKindRules::propertyControllsEnabled(kind());
}

bool PropertyDocumentViewController::deleteBasisEnabled() const
{
    return PropertyKindRules::deleteBasisEnabled(kind());
}

bool PropertyDocumentViewController::deleteBasisHidden() const
{
    return PropertyKindRules::deleteBasisHidden(kind());
}

bool PropertyDocumentViewController::sumEnabled() const
{
    return PropertyKindRules::sumEnabled(kind());
}

bool PropertyDocumentViewController::controlsEnabled() const
{
    return PropertyKindRules::controlsEnabled(kind());
}

void PropertyDocumentViewController::instantiateMainView()
{
    auto *page = new PropertyDocumentView;
    attachView(page);
    page->setController(this);
    m_contragentSelectView = new ContragentSelectView(page);
    m_contragentSelectView->setSender(this);
    setContragentPick({m_contragentSelectView, page->selectContragentButton(), page->clearContragentButton(),
                       [this] { m_contragentSelectView->prepareContragents(connector()); }});
    m_propertySelectView = new PropertySelectView(page);
    m_propertySelectView->setController(this);
    wireForm();
    observeChanges();
}

void PropertyDocumentViewController::wireForm()
{
    PropertyDocumentView *page = view();
    connect(page->selectPropertyButton(), &QPushButton::clicked, this,
            [this, page] { selectProperty(page->selectPropertyButton()); });
    connect(page->clearPropertyButton(), &QPushButton::clicked, this,
            [this, page] { clearProperty(page->clearPropertyButton()); });
}

// Both lists reload for every kind and whoever posted, an addition's unseen pickers included.
void PropertyDocumentViewController::observeChanges()
{
    observeCatalog(PropertiesChangedNotification, [this] { prepareProperties(); });
}

void PropertyDocumentViewController::prepareData()
{
    PropertyDocumentView *page = view();
    PropertyDocument *doc = propertyDocument();
    if (!page || !doc)
        return;
    prepareTitle();
    page->applyKindRules();
    switch (doc->docType().kind()) {
    case DocType::BuyProperty:
        prepareContragents();
        break;
    case DocType::SellProperty:
        prepareContragents();
        prepareDeleteBasises();
        prepareProperties();
        break;
    case DocType::DeleteProperty:
        prepareDeleteBasises();
        prepareProperties();
        break;
    default:
        break;
    }
    page->showDocument();
    page->checkControlls(this);
    if (doc->id() != 0)
        showStoredValues();
    setMaxDeferment();
    showStoredDeferment();
    page->setReadOnly(doc->confirmed());
}

// A new document leaves these fields as the form starts them.
void PropertyDocumentViewController::showStoredValues()
{
    PropertyDocumentView *page = view();
    const PropertyDocument *doc = propertyDocument();
    page->amortizationPeriod()->setText(QString::number(doc->property()->amortizationPeriod()));
    page->docSum()->setValue(doc->docSum());
    page->currentCost()->setValue(doc->property()->currentCost());
}

void PropertyDocumentViewController::setMaxDeferment()
{
    if (const std::unique_ptr<Params> params = connector().get<Params>(1))
        view()->defermentSlider()->setMaximum(static_cast<int>(params->maxDeferment()));
}

// A stored purchase or sale gives its deferment back from its due date, as a product document
// does; shown once the slider has its maximum, so the field is not cut to it.
void PropertyDocumentViewController::showStoredDeferment()
{
    const PropertyDocument *doc = propertyDocument();
    if (doc->id() == 0 || !PropertyKindRules::contragentEnabled(kind()))
        return;
    view()->showDeferment(DueDate::daysAfter(doc->innerDate(), doc->innerPayToDate(), clock().timeZone()));
}

void PropertyDocumentViewController::prepareDeleteBasises()
{
    if (PropertyDocumentView *page = view()) {
        page->setDeleteBasises(PropertyChoiceLists::deleteBasises(connector()));
        page->prepareDeleteBasisesSelect();
    }
}

void PropertyDocumentViewController::prepareProperties()
{
    if (m_propertySelectView)
        m_propertySelectView->setProperties(PropertyChoiceLists::unsoldProperties(connector()));
}

void PropertyDocumentViewController::selectProperty(QWidget *sender)
{
    m_propertySelectView->showUnder(sender, false);
}

void PropertyDocumentViewController::addProperty(Property *property)
{
    PropertyDocument *doc = propertyDocument();
    PropertyDocumentView *page = view();
    if (!property || !doc || !page)
        return;
    doc->setProperty(RecordCopy::copyOf(*property).release());
    page->amortizationPeriod()->setText(QString::number(property->amortizationPeriod()));
    doc->setPropertyID(property->id());
    page->currentCost()->setValue(property->currentCost());
    page->showParties();
    page->checkControlls(this);
    // A sale starts at the asset's residual value; the sum stays editable.
    if (doc->docType() == DocType::SellProperty) {
        page->docSum()->setValue(property->currentCost());
        page->docSumChanged(this);
    }
}

void PropertyDocumentViewController::clearProperty(QObject *sender)
{
    PropertyDocument *doc = propertyDocument();
    if (!doc || !view())
        return;
    doc->setProperty(new Property);
    doc->setPropertyID(0);
    view()->showParties();
    view()->checkControlls(sender);
}

void PropertyDocumentViewController::cancelPopover()
{
    if (m_propertySelectView)
        m_propertySelectView->cancelPopover();
}

void PropertyDocumentViewController::contragentTaken()
{
    const PropertyDocument *doc = propertyDocument();
    if (!doc || !view())
        return;
    if (doc->contragentID() != 0)
        DocumentEditorView::colourText(view()->contragentBalance(), doc->contragent()->balanceFontColor());
    view()->showParties();
    view()->checkControlls(this);
}

void PropertyDocumentViewController::confirmDoc()
{
    setJustConfirmed(true);
    DocumentEditorController::confirmDoc();
    // Posting gave the asset its cost (a purchase or an addition made it): the form shows it.
    const PropertyDocument *doc = propertyDocument();
    if (view() && doc && doc->confirmed() && doc->property())
        view()->currentCost()->setValue(doc->property()->currentCost());
}

Decimal PropertyDocumentViewController::docSum() const
{
    return view() ? Decimal::fromDouble(view()->docSum()->value()) : Decimal();
}

qint64 PropertyDocumentViewController::amortizationPeriod() const
{
    return view() ? view()->amortizationPeriod()->text().toLongLong() : 0;
}

qint64 PropertyDocumentViewController::deleteBasisTag() const
{
    return view() ? view()->deleteBasisSelect()->selectedTag() : 0;
}

qint64 PropertyDocumentViewController::deferment() const
{
    return view() ? view()->deferment()->text().toLongLong() : 0;
}

QString PropertyDocumentViewController::changedNotification() const
{
    return PropertiesChangedNotification;
}

void PropertyDocumentViewController::takePendingEdits()
{
    if (PropertyDocumentView *page = view())
        page->takePendingEdits();
}

void PropertyDocumentViewController::refreshParties()
{
    PropertyDocumentView *page = view();
    const PropertyDocument *doc = propertyDocument();
    if (!page || !doc || doc->contragentID() == 0)
        return;
    DocumentEditorView::colourText(page->contragentBalance(), doc->contragent()->balanceFontColor());
    page->contragentBalance()->setText(Formatting::amountText(doc->contragent()->innerBalance()));
}
