#include "DocumentJournalViewController.h"

#include "DocumentJournalView.h"
#include "JournalQueries.h"

#include <AlertPresenter.h>
#include <Connector.h>
#include <Constants.h>
#include <DateField.h>
#include <DocumentFamilies.h>
#include <NotificationCenter.h>
#include <ProductDocumentRow.h>
#include <StoreTransaction.h>
#include <StoredDocument.h>
#include <TaggedPopUpButton.h>

#include <QMenu>

namespace {

QString kindName(DocType kind)
{
    return DocumentJournalViewController::tr(qPrintable(kind.name()));
}

// A record of the line's family standing for its stored document by id alone (what a check
// and a delete by id need).
std::unique_ptr<DocumentModel> emptyDocumentOf(DocType::Family family, qint64 id)
{
    std::unique_ptr<DocumentModel> document = DocumentFamilies::newRecord(family);
    if (document)
        document->setId(id);
    return document;
}

} // namespace

DocumentJournalViewController::DocumentJournalViewController(QObject *parent) : ModelViewController(parent) {}

DocumentJournalViewController::~DocumentJournalViewController() = default;

DocumentJournalView *DocumentJournalViewController::view() const
{
    return qobject_cast<DocumentJournalView *>(mainView());
}

DateField *DocumentJournalViewController::dateFrom() const
{
    return view() ? view()->dateFrom() : nullptr;
}

DateField *DocumentJournalViewController::dateTo() const
{
    return view() ? view()->dateTo() : nullptr;
}

QLabel *DocumentJournalViewController::dateFromLabel() const
{
    return view() ? view()->dateFromLabel() : nullptr;
}

QLabel *DocumentJournalViewController::dateToLabel() const
{
    return view() ? view()->dateToLabel() : nullptr;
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
    PeriodBar *bar = page->periodBar();
    bar->setClock(&clock());
    bar->setCurrentPeriodSource([this] { return ReportPeriod::current(shell().connector(), clock()); });
    connect(bar, &PeriodBar::applyRequested, this, [this] { updateJournal(); });
    auto &center = NotificationCenter::defaultCenter();
    const auto reload = [this](const Notification &) { updateDocs(); };
    m_productDocsChanged = center.observe(ProductDocChangedNotification, reload);
    m_moneyDocsChanged = center.observe(MoneyDocChangedNotification, reload);
    m_propertiesChanged = center.observe(PropertiesChangedNotification, reload);
}

void DocumentJournalViewController::prepareData()
{
    initDocTypeSelect();
    if (view())
        view()->periodBar()->setPeriod(ReportPeriod::today(clock()));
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
    if (!page)
        return;
    const ReportPeriod period = page->periodBar()->period();
    if (period.isReversed())
        return;
    page->periodBar()->setBusy(true);
    const auto queries = JournalQueries::queriesFor(m_documentTypes, page->docTypeSelect()->selectedTag());
    page->setDocuments(JournalQueries::load(shell().connector(), queries, double(period.firstSecond()),
                                            double(period.endSecond())));
    m_loaded = period;
    const QString title = getNameForTabView();
    page->setName(title);
    page->setTip(title);
    page->periodBar()->setBusy(false);
}

void DocumentJournalViewController::updateJournal(QObject *)
{
    prepareJournal();
    retitleTab(getNameForTabView());
}

void DocumentJournalViewController::updateDocs()
{
    prepareJournal();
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
    const ReportPeriod shown = m_loaded.isValid() || !view() ? m_loaded : view()->periodBar()->period();
    return shown.title(head);
}

void DocumentJournalViewController::openDocument(const JournalRow &row)
{
    const DocType::Family family = row.docType().family();
    // A kind number that names no document kind opens as money, as it always has.
    shell().openDocWithID(row.id(), family == DocType::Family::None ? DocType::Family::Money : family);
}

void DocumentJournalViewController::menuWillOpen(QMenu *menu)
{
    JournalRow *clicked = view() ? view()->clickedDocument() : nullptr;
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

// "" when deleted; otherwise why not. The stored row must still be the draft the journal lists:
// another window or process may have confirmed, deleted or replaced it. A failure rolls back.
QString DocumentJournalViewController::deleteStored(const JournalRow &row, QString &notification)
{
    Connector &connector = shell().connector();
    StoreTransaction transaction(connector);
    if (!transaction.isOpen())
        return connector.writeFailureText();
    const std::unique_ptr<DocumentModel> listed = emptyDocumentOf(row.family(), row.id());
    const QString refusal = StoredDocument::refusalUnlessKnown(
        connector, *listed, [&row](const DocumentModel &stored) { return row.isListedAs(stored); });
    if (!refusal.isEmpty())
        return refusal;
    if (!removeDocument(row.family(), *listed, notification) || !transaction.commit())
        return connector.writeFailureText();
    return {};
}

// The document's rows as stored now, then the document; a fixed-asset document is left as it is.
bool DocumentJournalViewController::removeDocument(DocType::Family family, DocumentModel &document,
                                                   QString &notification)
{
    Connector &connector = shell().connector();
    if (family == DocType::Family::Product) {
        const auto rows =
            connector.freeSQLRowsOnly<ProductDocumentRow>(QStringLiteral("WHERE doc_id=?"), {document.id()});
        for (const std::unique_ptr<ProductDocumentRow> &row : rows) {
            if (connector.deleteRecord(*row) != 1)
                return false;
        }
        notification = ProductDocChangedNotification;
        return connector.deleteRecord(document) == 1;
    }
    if (family == DocType::Family::Money) {
        notification = MoneyDocChangedNotification;
        return connector.deleteRecord(document) == 1;
    }
    return true;
}
