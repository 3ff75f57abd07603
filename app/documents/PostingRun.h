#pragma once

#include "DocumentModel.h"
#include "PostingInputs.h"
#include "RecordStore.h"

class MoneyDocument;
class ProductDocument;
class PropertyDocument;

// One Confirm action: the document, the editor's inputs, the store and the alert text that the
// failing step fills. Steps read and write only through it.
class PostingRun
{
public:
    PostingRun(RecordStore &store, DocumentModel &document, PostingInputs &inputs);

    RecordStore &store() const { return m_store; }
    DocumentModel &document() const { return m_document; }
    PostingInputs &inputs() const { return m_inputs; }
    DocType::Family family() const { return m_family; }
    DocType kind() const { return m_document.docType(); }
    const PeriodClock &clock() const { return m_inputs.clock(); }

    MoneyDocument &money() const;
    ProductDocument &product() const;
    PropertyDocument &propertyDocument() const;

    const QString &alertMessage() const { return m_alertMessage; }
    void setAlertMessage(const QString &text) { m_alertMessage = text; }
    void append(const QString &text) { m_alertMessage += text; }
    // A failed read or write: its own line, then "Can't confirm document.\n"; always false.
    bool fail(const QString &line);
    // A record a step changes, read by id inside the transaction. Without it the run fails with
    // the step's `line`, followed, for a stored id no longer there, by why: the record was
    // deleted in another window or program, or the read failed.
    template <class T> std::unique_ptr<T> readTarget(qint64 id, const QString &line)
    {
        std::unique_ptr<T> record = id == 0 ? nullptr : m_store.template read<T>(id);
        if (!record)
            failMissing(id, line);
        return record;
    }
    // `fail` for a record not read: the step's line, and why when the id names one.
    bool failMissing(qint64 id, const QString &line);

private:
    RecordStore &m_store;
    DocumentModel &m_document;
    PostingInputs &m_inputs;
    DocType::Family m_family;
    QString m_alertMessage;
};
