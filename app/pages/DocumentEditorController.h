#pragma once

#include "ContragentSelectProtocol.h"
#include "ModelViewController.h"

#include <DocumentModel.h>
#include <PostingInputs.h>
#include <Subscription.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CatalogPicker;
class Connector;
class CustomTabView;
class DateField;
class DocumentEditorView;
class QPushButton;
class RecordStore;

// Base of the document editor controllers (money, product, fixed asset): one per open editor
// tab, owning the edited document. It saves and deletes drafts under one transaction each,
// closes its tab, hosts the posting (it is the engine's PostingInputs) with the refresh and
// the alert that end it, and shows a confirmed document read-only.
//
// A subclass makes its page in instantiateMainView() and hands it to attachView(); it names
// its change notification and may take pending field edits, store extra records and refresh
// its parties' balances through the hooks below. An editor with a counterparty hands its picker
// and buttons to setContragentPick; the pick, the clear and the copy the document keeps are the
// base's.
class DocumentEditorController : public ModelViewController,
                                 public PostingInputs,
                                 public ContragentSelectProtocol
{
    Q_OBJECT
    Q_PROPERTY(QString alertMessage READ alertMessage)
    Q_PROPERTY(bool justConfirmed READ justConfirmed WRITE setJustConfirmed)

public:
    // `family` is the editor's document family; the document comes new (kind set) or read.
    DocumentEditorController(DocType::Family family, std::unique_ptr<DocumentModel> document,
                             QObject *parent = nullptr);
    ~DocumentEditorController() override;

    DocumentModel *document() const { return m_document.get(); }
    DocType::Family family() const { return m_family; }
    QString alertMessage() const { return m_alertMessage; }
    bool justConfirmed() const { return m_justConfirmed; }
    void setJustConfirmed(bool value) { m_justConfirmed = value; }

    // The shell's connector unless one is handed in (tests).
    Connector &connector() const;
    void setConnector(Connector *connector) { m_connector = connector; }

    // A new document opened from the outline: until the user sets its date (the page's "date"
    // field), Save and Confirm date it at their own moment, so a tab opened earlier is never
    // refused for a document posted since.
    void setDatedWhenStored(bool dated) { m_datedWhenStored = dated; }
    bool datedWhenStored() const { return m_datedWhenStored; }

    // Save: a draft is inserted or updated in one transaction; a confirmed one is refused, and
    // so is a stored one that was confirmed, deleted or replaced elsewhere. A write that is not
    // stored says why.
    void writeDoc();
    // Delete: a stored draft is deleted in one transaction (refused as Save is), then the tab closes.
    void deleteDoc();
    // Close: the tab closes; nothing is saved or asked. The controller goes with its page once
    // the event being delivered is over.
    void closeDoc();
    // The Close button: edits not stored are first offered to Save (confirmClose).
    void closeAsked();
    // The tab closed: the editor follows no change while its page waits for the close to end.
    void clearSelf() override;
    // A draft whose values differ from those it was shown or saved with, or whose date field holds
    // a typed date it refused (a sum or a date still being typed is taken first).
    bool hasUnsavedEdits();
    // With unsaved edits, asks Save / Discard / Cancel (Return saves, Escape cancels): true when
    // the editor may close (saved, or discarded).
    bool confirmClose();
    // Confirm: the posting engine posts the document; updateInterface or showAlert end it.
    virtual void confirmDoc();
    // After a successful posting: title line, page and tab titles, balances, busy indicator.
    virtual void updateInterface();
    // "Ups! Something goes wrong!" with the posting's lines and one button "Close".
    void showAlert();

    // The counterparty pick (after setContragentPick): the picker opens under the select
    // button; a pick or a clear changes a draft only, then contragentTaken shows it.
    void selectContragent();
    void clearContragent();
    // The picker's single pick: the document keeps a copy.
    void setNewContragent(Contragent *contragent) override;
    // Refills the picker; it also refills whenever the counterparties change.
    void prepareContragents();

    // What the posting engine asks of the editor.
    void startProgress() override;
    void stopProgress() override;
    void showAlert(const QString &text) override;
    void refresh() override;
    QObject *notificationObject() const override;
    const PeriodClock &clock() const override { return ModelViewController::clock(); }

protected:
    DocumentEditorView *editorView() const;
    // The document's kind (its type id), 0 without a document.
    qint64 kind() const { return m_document ? m_document->docTypeID() : 0; }
    // Makes the view this controller's page, shows the document in it and wires its buttons.
    void attachView(DocumentEditorView *view);
    // The page's name, tip, title colour and title line from the document; a confirmed
    // document's page goes read-only.
    void prepareTitle();
    // Remembers the draft's values as shown or stored, the measure of unsaved edits; called
    // when prepareData has filled the form.
    void rememberStoredState();

    // The counterparty picker (the catalogs' one, answering this editor), the buttons that open
    // it and clear the counterparty, and how it is filled.
    struct ContragentPick
    {
        CatalogPicker *picker = nullptr;
        QPushButton *select = nullptr;
        QPushButton *clear = nullptr;
        std::function<void()> fill;
    };
    void setContragentPick(ContragentPick pick);
    // The page shows the document's counterparty after a pick or a clear (id 0).
    virtual void contragentTaken() {}

    // Runs `reaction` on every `notification` while the editor lives (a catalog it lists changed).
    void observeCatalog(const QString &notification, std::function<void()> reaction);

    // The notification a save or delete posts (no object).
    virtual QString changedNotification() const = 0;
    // Field edits not taken into the document yet (a comment, a sum being typed).
    virtual void takePendingEdits() {}
    // Why the form cannot be stored as it stands, "" when it can: a typed number it refused
    // would leave the older value in the document, and Save and Confirm must not store that.
    virtual QString refusedInput() const { return {}; }
    // Writes of Save and Delete inside the transaction; true when everything was written.
    virtual bool storeDocument(RecordStore &store);
    virtual bool removeDocument(RecordStore &store);
    // The balances of the document's parties after a posting.
    virtual void refreshParties() {}

    // What a checked write does to the document's own row; the editor then knows the row as
    // stored without reading it again.
    enum class OwnRow { Kept, Written, Removed };
    // Runs `write` in one transaction once the stored row was found to be this editor's
    // document as it left it (not confirmed, deleted or replaced elsewhere); "" when it was
    // stored, otherwise why not.
    QString writeChecked(OwnRow ownRow, const std::function<bool(RecordStore &)> &write);
    // The alert of a write that was not stored: what was not done, and why.
    static void showWriteFailure(const QString &message, const QString &cause);

private:
    void closeWhenDeleted();
    void takeTypedDate();
    void takeClockDate();
    // The page's date field when it is typed as one (a DateField), else nullptr.
    const DateField *typedDate() const;
    // Why Save and Confirm refuse the form: a refused date, then what the editor refuses.
    QString formRefusal() const;

    DocType::Family m_family;
    std::unique_ptr<DocumentModel> m_document;
    // The document's row as this editor last read or stored it (none for a new document).
    std::unique_ptr<DocumentModel> m_storedRow;
    // The page's field named "date", when it has one.
    QPointer<DateField> m_dateField;
    QString m_alertMessage;
    bool m_justConfirmed = false;
    bool m_refreshed = false;
    bool m_datedWhenStored = false;
    Connector *m_connector = nullptr;
    std::optional<QVariantList> m_storedState;
    ContragentPick m_contragentPick;
    Subscription m_documentChanged;
    std::vector<Subscription> m_catalogChanges;
};
