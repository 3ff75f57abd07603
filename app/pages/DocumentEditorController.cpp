#include "DocumentEditorController.h"

#include "DateField.h"
#include "DocumentEditorView.h"

#include <AlertPresenter.h>
#include <CatalogPicker.h>
#include <Connector.h>
#include <Constants.h>
#include <Contragent.h>
#include <CustomTabView.h>
#include <NotificationCenter.h>
#include <PostingEngine.h>
#include <RecordColors.h>
#include <RecordCopy.h>
#include <RecordStore.h>
#include <StoreTransaction.h>
#include <StoredDocument.h>

#include <QLabel>
#include <QMetaProperty>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The values a user edits: the record's own and its rows' (not the records it refers to,
// whose balances change by posting elsewhere).
void appendEditedValues(const QObject &record, QVariantList &values, bool withRows)
{
    const QMetaObject *meta = record.metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.metaType() == QMetaType::fromType<QObjectList>()) {
            if (!withRows)
                continue;
            const QObjectList rows = property.read(&record).value<QObjectList>();
            values.append(rows.size());
            for (const QObject *row : rows)
                appendEditedValues(*row, values, false);
        } else if (property.isWritable() &&
                   !property.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
            values.append(property.read(&record));
        }
    }
}

QVariantList editedValues(const QObject &document)
{
    QVariantList values;
    appendEditedValues(document, values, true);
    return values;
}

} // namespace

DocumentEditorController::DocumentEditorController(DocType::Family family,
                                                   std::unique_ptr<DocumentModel> document, QObject *parent)
    : ModelViewController(parent), m_family(family), m_document(std::move(document))
{}

DocumentEditorController::~DocumentEditorController() = default;

Connector &DocumentEditorController::connector() const
{
    return m_connector ? *m_connector : shell().connector();
}

DocumentEditorView *DocumentEditorController::editorView() const
{
    return qobject_cast<DocumentEditorView *>(mainView());
}

void DocumentEditorController::attachView(DocumentEditorView *view)
{
    setMainView(view);
    view->setEditedDocument(m_document.get(), m_family);
    connect(view->saveButton(), &QPushButton::clicked, this, &DocumentEditorController::writeDoc);
    connect(view->deleteButton(), &QPushButton::clicked, this, &DocumentEditorController::deleteDoc);
    connect(view->closeButton(), &QPushButton::clicked, this, &DocumentEditorController::closeAsked);
    connect(view->confirmButton(), &QPushButton::clicked, this, &DocumentEditorController::confirmDoc);
    connect(view, &DocumentEditorView::removedFromSuperView, this, &ModelViewController::clearSelf);
    const QPointer<DocumentEditorController> self(this);
    view->setCloseQuestions([self] { return self && self->hasUnsavedEdits(); },
                            [self] { return !self || self->confirmClose(); });
    if (m_document->id() != 0)
        m_storedRow = StoredDocument::read(connector(), *m_document);
    // Dates set on the page without the user (from the document) come with the field's signals blocked.
    m_dateField = view->findChild<DateField *>(QStringLiteral("date"));
    if (m_dateField) {
        connect(m_dateField, &DateField::dateTimeChanged, this, [this] { m_datedWhenStored = false; });
        // A date typed and refused is the user's too: the document is not dated at the clock's moment.
        connect(m_dateField, &DateField::editEnded, this, [this] { m_datedWhenStored = false; });
    }
    m_documentChanged = NotificationCenter::defaultCenter().observe(
        changedNotification(), [this](const Notification &) { closeWhenDeleted(); });
}

void DocumentEditorController::observeCatalog(const QString &notification, std::function<void()> reaction)
{
    m_catalogChanges.push_back(NotificationCenter::defaultCenter().observe(
        notification, [reaction = std::move(reaction)](const Notification &) { reaction(); }));
}

void DocumentEditorController::setContragentPick(ContragentPick pick)
{
    m_contragentPick = std::move(pick);
    connect(m_contragentPick.select, &QPushButton::clicked, this,
            &DocumentEditorController::selectContragent);
    connect(m_contragentPick.clear, &QPushButton::clicked, this, &DocumentEditorController::clearContragent);
    observeCatalog(ContragentChangedNotification, [this] { prepareContragents(); });
}

void DocumentEditorController::prepareContragents()
{
    if (m_contragentPick.fill)
        m_contragentPick.fill();
}

void DocumentEditorController::selectContragent()
{
    if (m_contragentPick.picker)
        m_contragentPick.picker->showUnder(m_contragentPick.select, false);
}

void DocumentEditorController::clearContragent()
{
    if (!m_document || m_document->confirmed())
        return;
    m_document->insertContragent(new Contragent);
    contragentTaken();
}

void DocumentEditorController::setNewContragent(Contragent *contragent)
{
    if (!contragent || !m_document || m_document->confirmed())
        return;
    m_document->insertContragent(RecordCopy::copyOf(*contragent).release());
    contragentTaken();
}

// A stored document deleted elsewhere (from the journal) takes its editor's tab with it.
void DocumentEditorController::closeWhenDeleted()
{
    if (!m_document || m_document->id() == 0)
        return;
    // Every write of the family asks every open editor: its own row is enough to tell.
    const QVariantList id{m_document->id()};
    if (connector().freeSQLRowsOnly(*m_document->metaObject(), QStringLiteral("WHERE id=?"), id).empty())
        closeDoc();
}

void DocumentEditorController::prepareTitle()
{
    DocumentEditorView *view = editorView();
    if (!view || !m_document)
        return;
    const bool confirmed = m_document->confirmed();
    view->setNameAndTip(m_document->name());
    view->setTitleColor(confirmed ? RecordColors::calmBlue() : RecordColors::alertRed());
    view->documentTitle()->setText(m_document->name());
    DocumentEditorView::colourText(view->documentTitle(), m_document->titleFontColor());
    if (confirmed)
        view->setReadOnly(true);
}

bool DocumentEditorController::storeDocument(RecordStore &store)
{
    return m_document->id() == 0 ? store.insert(*m_document) : store.update(*m_document);
}

bool DocumentEditorController::removeDocument(RecordStore &store)
{
    return store.remove(*m_document);
}

// A failed write or COMMIT leaves nothing stored; the ids are the connector's to put back.
QString DocumentEditorController::writeChecked(OwnRow ownRow, const std::function<bool(RecordStore &)> &write)
{
    RecordStore store(connector());
    StoreTransaction transaction(connector());
    if (!transaction.isOpen())
        return connector().writeFailureText();
    std::unique_ptr<DocumentModel> stored;
    const QString refusal = StoredDocument::refusal(connector(), *m_document, m_storedRow.get(), &stored);
    if (!refusal.isEmpty())
        return refusal;
    if (!write(store))
        return connector().writeFailureText();
    if (ownRow == OwnRow::Written)
        stored = StoredDocument::rowOf(connector(), *m_document);
    else if (ownRow == OwnRow::Removed)
        stored.reset();
    if (!transaction.commit())
        return connector().writeFailureText();
    m_storedRow = std::move(stored);
    return {};
}

void DocumentEditorController::showWriteFailure(const QString &message, const QString &cause)
{
    AlertPresenter::current().runModal(AlertRequest::notice(message, cause));
}

void DocumentEditorController::writeDoc()
{
    if (!m_document || m_document->confirmed())
        return;
    takeTypedDate();
    takeClockDate(); // first: pending edits such as a due date count from the document's date
    takePendingEdits();
    if (const QString refused = formRefusal(); !refused.isEmpty())
        return showWriteFailure(tr("The document was not saved."), refused);
    const QString failure =
        writeChecked(OwnRow::Written, [this](RecordStore &store) { return storeDocument(store); });
    if (!failure.isEmpty())
        return showWriteFailure(tr("The document was not saved."), failure);
    if (DocumentEditorView *view = editorView()) {
        view->saveButton()->setEnabled(false);
        view->deleteButton()->setEnabled(true);
    }
    rememberStoredState();
    NotificationCenter::defaultCenter().post(changedNotification());
}

// A date still being typed (Save pressed by its shortcut) is the user's, taken or refused.
void DocumentEditorController::takeTypedDate()
{
    if (m_dateField)
        m_dateField->takePendingEdit();
}

const DateField *DocumentEditorController::typedDate() const
{
    return m_dateField.data();
}

QString DocumentEditorController::formRefusal() const
{
    if (const DateField *typed = typedDate(); typed && typed->isRefused())
        return tr("Date: %1").arg(typed->refusal());
    return refusedInput();
}

void DocumentEditorController::takeClockDate()
{
    if (!m_datedWhenStored || m_document->confirmed())
        return;
    // A second back: posting takes a date within the current second for one from the future.
    const QDateTime now = clock().now().addSecs(-1);
    m_document->setInnerDate(now);
    if (m_dateField) {
        const QSignalBlocker blocker(m_dateField);
        m_dateField->setDateTime(now);
    }
}

void DocumentEditorController::deleteDoc()
{
    if (!m_document || m_document->confirmed() || m_document->id() == 0)
        return;
    const QString failure =
        writeChecked(OwnRow::Removed, [this](RecordStore &store) { return removeDocument(store); });
    if (!failure.isEmpty())
        return showWriteFailure(tr("The document was not deleted."), failure);
    const QString notification = changedNotification();
    closeDoc();
    NotificationCenter::defaultCenter().post(notification);
}

// The page lies in the tab control's page area, which lies in the tab control.
void DocumentEditorController::closeDoc()
{
    if (CustomTabView *tabs = tabView())
        tabs->sendCloseToHeaderTab(static_cast<int>(mainView()->index()));
}

void DocumentEditorController::closeAsked()
{
    if (confirmClose())
        closeDoc();
}

void DocumentEditorController::clearSelf()
{
    m_documentChanged.cancel();
    m_catalogChanges.clear();
}

void DocumentEditorController::rememberStoredState()
{
    if (!m_document)
        return;
    // The values the form derives (totals, the payment date) count as shown, not as edits.
    takePendingEdits();
    m_storedState = editedValues(*m_document);
}

bool DocumentEditorController::hasUnsavedEdits()
{
    DocumentEditorView *view = editorView();
    if (!view || !m_document || !m_storedState || m_document->confirmed() || view->isReadOnly())
        return false;
    takeTypedDate();
    takePendingEdits();
    // A refused date leaves the document's date as it was, yet what the user typed is not stored.
    const DateField *typed = typedDate();
    return (typed && typed->isRefused()) || editedValues(*m_document) != *m_storedState;
}

bool DocumentEditorController::confirmClose()
{
    if (!hasUnsavedEdits())
        return true;
    AlertRequest request;
    request.messageText = tr("Do you want to save the changes made to \"%1\"?").arg(m_document->name());
    request.informativeText = tr("Your changes will be lost if you don't save them.");
    request.buttons = {tr("Save"), tr("Discard"), tr("Cancel")};
    request.cancelAnswer = AlertRequest::thirdButton;
    request.destructiveAnswers = {AlertRequest::secondButton};
    switch (AlertPresenter::current().runModal(request)) {
    case AlertRequest::firstButton:
        writeDoc();
        return !hasUnsavedEdits(); // a refused save keeps the editor open
    case AlertRequest::secondButton:
        return true;
    default:
        return false;
    }
}

void DocumentEditorController::confirmDoc()
{
    if (!m_document)
        return;
    takeTypedDate();
    takeClockDate(); // first: pending edits such as a due date count from the document's date
    takePendingEdits();
    if (const QString refused = formRefusal(); !refused.isEmpty())
        return showWriteFailure(tr("The document was not confirmed."), refused);
    m_refreshed = false;
    RecordStore store(connector());
    PostingEngine engine(store, *this);
    engine.setKnownRow(m_storedRow.get());
    const bool posted = engine.confirmDoc(*m_document);
    m_alertMessage.clear();
    // A COMMIT that failed after the refresh: the document is back as it was, and so is the page.
    if (!posted && m_refreshed)
        updateInterface();
    if (posted) {
        if (DocumentEditorView *view = editorView())
            view->setReadOnly(true);
    }
}

void DocumentEditorController::updateInterface()
{
    DocumentEditorView *view = editorView();
    if (!view || !m_document)
        return;
    view->documentTitle()->setText(m_document->name());
    DocumentEditorView::colourText(view->documentTitle(), m_document->titleFontColor());
    view->setTitleColor(m_document->confirmed() ? RecordColors::calmBlue() : RecordColors::alertRed());
    retitleTab(m_document->name());
    refreshParties();
    view->update();
    stopProgress();
}

void DocumentEditorController::showAlert()
{
    AlertRequest request;
    request.messageText = tr("Ups! Something goes wrong!");
    // Never an alert without its cause.
    request.informativeText =
        m_alertMessage.trimmed().isEmpty() ? connector().writeFailureText() : m_alertMessage;
    request.buttons = {tr("Close")};
    request.style = AlertRequest::Style::Warning;
    AlertPresenter::current().runModal(request);
}

void DocumentEditorController::startProgress()
{
    if (DocumentEditorView *view = editorView())
        view->setBusy(true);
}

void DocumentEditorController::stopProgress()
{
    if (DocumentEditorView *view = editorView())
        view->setBusy(false);
}

void DocumentEditorController::showAlert(const QString &text)
{
    m_alertMessage = text;
    showAlert();
}

void DocumentEditorController::refresh()
{
    m_refreshed = true;
    updateInterface();
}

QObject *DocumentEditorController::notificationObject() const
{
    return const_cast<DocumentEditorController *>(this);
}
