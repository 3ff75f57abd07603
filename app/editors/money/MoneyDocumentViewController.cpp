#include "MoneyDocumentViewController.h"

#include "MoneyChoiceLists.h"
#include "MoneyDocumentView.h"
#include "MoneyKindRules.h"

#include <Constants.h>
#include <Contragent.h>
#include <ContragentSelectView.h>
#include <Expend.h>
#include <ExpendSelectView.h>
#include <Formatting.h>
#include <MoneyDocument.h>
#include <NumberField.h>
#include <RecordColors.h>
#include <RecordCopy.h>

#include <QLabel>
#include <QPushButton>

MoneyDocumentViewController::MoneyDocumentViewController(std::unique_ptr<DocumentModel> document,
                                                         QObject *parent)
    : DocumentEditorController(DocType::Family::Money, std::move(document), parent)
{}

MoneyDocumentViewController::~MoneyDocumentViewController() = default;

MoneyDocument *MoneyDocumentViewController::moneyDocument() const
{
    return qobject_cast<MoneyDocument *>(document());
}

MoneyDocumentView *MoneyDocumentViewController::view() const
{
    return qobject_cast<MoneyDocumentView *>(mainView());
}

bool MoneyDocumentViewController::accountFromEnabled() const
{
    return MoneyKindRules::accountFromEnabled(kind());
}

bool MoneyDocumentViewController::accountToEnabled() const
{
    return MoneyKindRules::accountToEnabled(kind());
}

bool MoneyDocumentViewController::contragentEnabled() const
{
    return MoneyKindRules::contragentEnabled(kind());
}

bool MoneyDocumentViewController::employeeEnabled() const
{
    return MoneyKindRules::employeeEnabled(kind());
}

bool MoneyDocumentViewController::expendEnabled() const
{
    return MoneyKindRules::expendEnabled(kind());
}

bool MoneyDocumentViewController::sumToEnabled() const
{
    return MoneyKindRules::sumToEnabled(kind());
}

void MoneyDocumentViewController::instantiateMainView()
{
    auto *page = new MoneyDocumentView;
    attachView(page);
    m_contragentSelectView = new ContragentSelectView(page);
    m_contragentSelectView->setSender(this);
    setContragentPick({m_contragentSelectView, page->selectContragentButton(), page->clearContragentButton(),
                       [this] { m_contragentSelectView->prepareContragents(connector()); }});
    m_expendSelectView = new ExpendSelectView(page);
    connect(page->selectExpendButton(), &QPushButton::clicked, this,
            [this, page] { selectExpend(page->selectExpendButton()); });
    connect(page->clearExpendButton(), &QPushButton::clicked, this,
            [this, page] { clearExpend(page->clearExpendButton()); });
    observeCatalogs();
}

// Each list reloads whatever the kind; the form's defaults and marks are not run again.
void MoneyDocumentViewController::observeCatalogs()
{
    const std::pair<QString, void (MoneyDocumentViewController::*)()> reloads[] = {
        {AccountChangedNotification, &MoneyDocumentViewController::prepareAccounts},
        {ManagerChangedNotification, &MoneyDocumentViewController::prepareEmployees},
        {ExpendChangedNotification, &MoneyDocumentViewController::prepareExpends},
        {CurrencyChangedNotification, &MoneyDocumentViewController::prepareCurrencies},
    };
    for (const auto &[name, reload] : reloads)
        observeCatalog(name, [this, reload] { (this->*reload)(); });
}

void MoneyDocumentViewController::prepareData()
{
    MoneyDocumentView *page = view();
    if (!page || !moneyDocument())
        return;
    prepareTitle();
    page->applyKindRules();
    prepareAccounts();
    switch (moneyDocument()->docType().kind()) {
    case DocType::MoneyFromContragent:
    case DocType::MoneyToContragent:
        prepareContragents();
        break;
    case DocType::MoneyToExpend:
        prepareExpends();
        break;
    case DocType::MoneyFromEmployee:
    case DocType::MoneyToEmployee:
        prepareEmployees();
        break;
    case DocType::InnerTransaction:
        prepareCurrencies();
        break;
    default:
        break;
    }
    page->setDefaults();
    page->showDocument(moneyDocument()->id() != 0);
    page->checkControlls(this);
    rememberStoredState();
}

void MoneyDocumentViewController::prepareCurrencies()
{
    if (MoneyDocumentView *page = view())
        page->setCurrencies(MoneyChoiceLists::currencies(connector()));
}

void MoneyDocumentViewController::prepareAccounts()
{
    if (MoneyDocumentView *page = view()) {
        page->setAccounts(MoneyChoiceLists::accounts(connector(), kind()));
        page->prepareAccountSelects();
    }
}

void MoneyDocumentViewController::prepareEmployees()
{
    if (MoneyDocumentView *page = view()) {
        page->setEmployees(MoneyChoiceLists::employees(connector()));
        page->prepareEmployeeSelect();
    }
}

void MoneyDocumentViewController::prepareExpends()
{
    if (m_expendSelectView)
        m_expendSelectView->prepareExpends(connector());
}

void MoneyDocumentViewController::contragentTaken()
{
    view()->showParties();
    view()->checkControlls(this);
}

void MoneyDocumentViewController::selectExpend(QWidget *sender)
{
    m_expendSelectView->showUnder(sender, false);
    m_expendSelectView->setSender(this);
}

void MoneyDocumentViewController::clearExpend(QObject *sender)
{
    MoneyDocument *doc = moneyDocument();
    doc->setExpend(new Expend);
    doc->setExpendID(0);
    view()->showParties();
    view()->checkControlls(sender);
}

void MoneyDocumentViewController::setNewExpend(Expend *expend)
{
    MoneyDocument *doc = moneyDocument();
    if (!expend || !doc)
        return;
    doc->setExpend(RecordCopy::copyOf(*expend).release());
    doc->setVariable(!expend->isConstant());
    doc->setExpendID(expend->id());
    view()->showParties();
    view()->checkControlls(this);
}

void MoneyDocumentViewController::confirmDoc()
{
    setJustConfirmed(true);
    DocumentEditorController::confirmDoc();
}

Decimal MoneyDocumentViewController::docSumTo() const
{
    return moneyDocument() ? moneyDocument()->innerConvertedSum() : Decimal();
}

QString MoneyDocumentViewController::changedNotification() const
{
    return MoneyDocChangedNotification;
}

void MoneyDocumentViewController::takePendingEdits()
{
    if (MoneyDocumentView *page = view())
        page->takePendingEdits();
}

void MoneyDocumentViewController::refreshParties()
{
    MoneyDocumentView *page = view();
    const MoneyDocument *doc = moneyDocument();
    if (doc->contragentID() != 0) {
        DocumentEditorView::colourText(page->contragentBalance(), doc->contragent()->balanceFontColor());
        page->contragentBalance()->setText(Formatting::amountText(doc->contragent()->innerBalance()));
    }
    if (doc->accountFromID() != 0)
        page->accountFromBalance()->setText(Formatting::amountText(doc->accountFrom()->innerBalance()));
    if (doc->accountToID() != 0)
        page->accountToBalance()->setText(Formatting::amountText(doc->accountTo()->innerBalance()));
    if (doc->employeeID() != 0) {
        DocumentEditorView::colourText(page->employeeBalance(), doc->employee()->balanceFontColor());
        page->employeeBalance()->setText(Formatting::amountText(doc->employee()->innerBalance()));
    }
}

QString MoneyDocumentViewController::refusedInput() const
{
    const MoneyDocumentView *page = view();
    if (!page)
        return {};
    for (const NumberField *field : {page->docSum(), page->docSumTo(), page->currencyRate()}) {
        if (field->isRefused())
            return field->toolTip();
    }
    return {};
}
