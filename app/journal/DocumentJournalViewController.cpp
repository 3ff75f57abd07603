#include "DocumentJournalViewController.h"

#include "DocumentJournalView.h"
#include "JournalQueries.h"

#include <AlertPresenter.h>
#include <Connector.h>
#include <Constants.h>
#include <CustomTabView.h>
#include <MoneyDocument.h>
#include <NotificationCenter.h>
#include <ProductDocument.h>
#include <ProductDocumentRow.h>
#include <StoreTransaction.h>
#include <StoredDocument.h>
#include <TaggedPopUpButton.h>

#include <QDateTimeEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

namespace {

double secondsOf(const QDateTimeEdit *picker)
{
    return static_cast<double>(picker->dateTime().toMSecsSinceEpoch()) / 1000.0;
}

QString kindName(DocType kind)
{
    return DocumentJournalViewController::tr(qPrintable(kind.name()));
}

} // namespace

DocumentJournalViewController::DocumentJournalViewController(QObject *parent) : ModelViewController(parent) {}

DocumentJournalViewController::~DocumentJournalViewController() = default;

DocumentJournalView *DocumentJournalViewController::view() const
{
    return qobject_cast<DocumentJournalView *>(mainView());
}

TaggedPopUpButton *DocumentJournalViewController::docTypeSelect() const
{
    return view() ? view()->docTypeSelect() : nullptr;
}

void DocumentJournalViewController::instantiateMainView()
{
    auto *page = new DocumentJournalView;
    page->setController(this);
    setMainView(page);
    setPeriodControls(page->dateFrom(), page->dateTo(), page->dateFromLabel(), page->dateToLabel());
    connect(page->applyButton(), &QPushButton::clicked, this, [this] { updateJournal(); });
    connect(page->currentPeriodButton(), &QPushButton::clicked, this, [this] { setCurrentPeriod(); });
    // The captions follow every change of the pickers, the current-period button's included.
    for (QDateTimeEdit *picker : {page->dateFrom(), page->dateTo()})
        connect(picker, &QDateTimeEdit::dateTimeChanged, this, [this] { checkDates(); });
    auto &center = NotificationCenter::defaultCenter();
    const auto reload = [this](const Notification &) { updateDocs(); };
    m_productDocsChanged = center.observe(ProductDocChangedNotification, reload);
    m_moneyDocsChanged = center.observe(MoneyDocChangedNotification, reload);
    m_propertiesChanged = center.observe(PropertiesChangedNotification, reload);
}

void DocumentJournalViewController::prepareData()
{
    initDocTypeSelect();
    setCurrentDate();
    checkDates();
    prepareJournal();
}

void DocumentJournalViewController::clearSelf()
{
    m_productDocsChanged.cancel();
    m_moneyDocsChanged.cancel();
    m_propertiesChanged.cancel();
}

void DocumentJournalViewController::prepareJournal()
{
    DocumentJournalView *page = view();
    if (!page || !m_dateFrom || !m_dateTo)
        return;
    const double start = secondsOf(m_dateFrom);
    const double end = secondsOf(m_dateTo);
    if (!(start < end))
        return;
    page->progress()->show();
    const auto queries = JournalQueries::queriesFor(m_documentTypes, page->docTypeSelect()->selectedTag());
    page->setDocuments(JournalQueries::load(shell().connector(), queries, start, end));
    m_loadedFrom = m_dateFrom->dateTime();
    m_loadedTo = m_dateTo->dateTime();
    page->setName(getNameForTabView());
    page->setTip(getNameForTabView());
    page->progress()->hide();
}

void DocumentJournalViewController::updateJournal(QObject *)
{
    prepareJournal();
    retitleTab();
}

void DocumentJournalViewController::updateDocs()
{
    prepareJournal();
}

// The page lies in the tab control's page area, which lies in the tab control.
void DocumentJournalViewController::retitleTab()
{
    BaseView *page = mainView();
    QWidget *body = page ? page->parentWidget() : nullptr;
    auto *tabs = qobject_cast<CustomTabView *>(body ? body->parentWidget() : nullptr);
    if (tabs)
        tabs->updateTitleAtHeaderTabAtIndex(static_cast<int>(page->index()), getNameForTabView(),
                                            page->titleColor());
}

void DocumentJournalViewController::initDocTypeSelect()
{
    TaggedPopUpButton *select = docTypeSelect();
    if (!select)
        return;
    select->clear();
    select->addEntry(tr("All"), 0);
    const auto addGroup = [select](const QList<DocType> &kinds, const QString &prefix) {
        select->insertSeparator(select->count());
        for (const DocType kind : kinds)
            select->addEntry(prefix + kindName(kind), kind.rawValue());
    };
    if (m_documentTypes == QLatin1String("Product")) {
        addGroup(JournalQueries::productTypes(), {});
    } else if (m_documentTypes == QLatin1String("Money")) {
        addGroup(JournalQueries::moneyTypes(), {});
    } else {
        addGroup(JournalQueries::moneyTypes(), tr("(Money) "));
        addGroup(JournalQueries::productTypes(), tr("(Product) "));
        addGroup(JournalQueries::propertyTypes(), tr("(Fixed Asset) "));
    }
    select->selectTag(0);
}

QString DocumentJournalViewController::getNameForTabView() const
{
    QString head;
    if (m_documentTypes == QLatin1String("Product"))
        head = tr("Product Documents From: ");
    else if (m_documentTypes == QLatin1String("Money"))
        head = tr("Money Documents From: ");
    else if (m_documentTypes == QLatin1String("All"))
        head = tr("All Documents From: ");
    else
        return {};
    const auto day = [](const QDateTimeEdit *picker) {
        return picker ? QLocale().toString(picker->date(), QLocale::ShortFormat) : QString();
    };
    return head + day(m_dateFrom) + tr(" To: ") + day(m_dateTo);
}

void DocumentJournalViewController::openDocument(QObject *)
{
    DocumentModel *document = view() ? view()->selectedDocument() : nullptr;
    if (!document)
        return;
    shell().openDocWithID(document->id(), JournalQueries::familyOf(document->docTypeID()));
}

void DocumentJournalViewController::menuWillOpen(QMenu *menu)
{
    DocumentModel *clicked = view() ? view()->clickedDocument() : nullptr;
    const bool deletable = clicked && !clicked->confirmed();
    if (!menu->actions().isEmpty())
        menu->actions().first()->setEnabled(deletable);
    m_docToDelete = deletable ? clicked : nullptr;
}

void DocumentJournalViewController::deleteDocument(QObject *)
{
    if (!m_docToDelete || m_docToDelete->confirmed())
        return;
    QString notification;
    const QString failure = deleteStored(*m_docToDelete, notification);
    if (!failure.isEmpty()) {
        AlertPresenter::current().runModal(
            AlertRequest::notice(tr("The document was not deleted."), failure));
        return;
    }
    if (!notification.isEmpty())
        NotificationCenter::defaultCenter().post(notification);
    m_docToDelete = nullptr;
}

// "" when deleted; otherwise why not. The row must still be the draft the journal lists: another
// window or process may have confirmed, deleted or replaced it. A failure rolls back; the
// connector puts back the ids it cleared, so a retry starts afresh.
QString DocumentJournalViewController::deleteStored(DocumentModel &document, QString &notification)
{
    Connector &connector = shell().connector();
    StoreTransaction transaction(connector);
    if (!transaction.isOpen())
        return connector.writeFailureText();
    const QString refusal = StoredDocument::refusal(connector, document, &document);
    if (!refusal.isEmpty())
        return refusal;
    if (!removeDocument(document, notification) || !transaction.commit())
        return connector.writeFailureText();
    return {};
}

// The document's rows as stored now, then the document; a fixed-asset document is left as it is.
bool DocumentJournalViewController::removeDocument(DocumentModel &document, QString &notification)
{
    Connector &connector = shell().connector();
    if (qobject_cast<ProductDocument *>(&document)) {
        const auto rows =
            connector.freeSQLRowsOnly<ProductDocumentRow>(QStringLiteral("WHERE doc_id=?"), {document.id()});
        for (const std::unique_ptr<ProductDocumentRow> &row : rows) {
            if (connector.deleteRecord(*row) != 1)
                return false;
        }
        notification = ProductDocChangedNotification;
        return connector.deleteRecord(document) == 1;
    }
    if (qobject_cast<MoneyDocument *>(&document)) {
        notification = MoneyDocChangedNotification;
        return connector.deleteRecord(document) == 1;
    }
    return true;
}
