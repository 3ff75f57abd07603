#pragma once

#include "JournalRow.h"

#include <ModelViewController.h>
#include <ReportPeriod.h>
#include <Subscription.h>

#include <QPointer>

class DocumentJournalView;
class DocumentModel;
class DateField;
class QLabel;
class QMenu;
class TaggedPopUpButton;

// The controller of one document journal tab ("Money", "Product" or "All" documents): the
// period and kind filter, the load of the period's documents by date, the tab's title, and
// opening and deleting a listed document. Every open journal reloads when a money, product
// or fixed-asset document changes anywhere.
class DocumentJournalViewController : public ModelViewController
{
    Q_OBJECT
    Q_PROPERTY(QString documentTypes READ documentTypes WRITE setDocumentTypes)
    Q_PROPERTY(JournalRow *docToDelete READ docToDelete WRITE setDocToDelete)

public:
    explicit DocumentJournalViewController(QObject *parent = nullptr);
    ~DocumentJournalViewController() override;

    // "Money", "Product"; any other text (the empty default too) is the journal of all documents.
    QString documentTypes() const { return m_documentTypes; }
    void setDocumentTypes(const QString &types) { m_documentTypes = types; }
    // The line of the unconfirmed document the delete action removes, or nullptr.
    JournalRow *docToDelete() const { return m_docToDelete; }
    void setDocToDelete(JournalRow *document) { m_docToDelete = document; }

    DocumentJournalView *view() const;
    DateField *dateFrom() const;
    DateField *dateTo() const;
    QLabel *dateFromLabel() const;
    QLabel *dateToLabel() const;
    TaggedPopUpButton *docTypeSelect() const;
    // The period of the rows shown: the pickers' values when the journal last loaded.
    const ReportPeriod &loadedPeriod() const { return m_loaded; }

    void instantiateMainView() override;
    // Fills the kind pop-up, sets the period to today and loads the journal.
    void prepareData() override;
    void clearSelf() override;

    // Reads the period's documents of the chosen kinds, by date, into the page; nothing
    // happens unless the period's start lies before its end.
    void prepareJournal();
    // The user applies the period and kind: reload, then retitle the tab.
    void updateJournal(QObject *sender = nullptr);
    void updateDocs();
    void initDocTypeSelect();
    QString getNameForTabView() const;

    // Opens the row's document in its editor (a double click, Return, Enter or Space on it).
    void openDocument(const JournalRow &row);
    // Enables the menu's first item (delete) only for an unconfirmed document under the click.
    void menuWillOpen(QMenu *menu);
    // Deletes the document of `docToDelete` (a product document with its rows) in one
    // transaction, as long as it is stored as listed.
    void deleteDocument(QObject *sender = nullptr);

private:
    QString deleteStored(const JournalRow &row, QString &notification);
    bool removeDocument(DocType::Family family, DocumentModel &document, QString &notification);

    QString m_documentTypes;
    QPointer<JournalRow> m_docToDelete;
    ReportPeriod m_loaded;
    Subscription m_productDocsChanged;
    Subscription m_moneyDocsChanged;
    Subscription m_propertiesChanged;
};
