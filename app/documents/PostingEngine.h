#pragma once

#include "PostingInputs.h"
#include "RecordStore.h"

class DocumentModel;
class PostingRun;

// Confirming a document: in one transaction its kind's steps run in order, the document is
// stored as confirmed and the change is announced; the first failing step stops everything,
// the transaction is rolled back, the records in memory are put back as they were and one
// alert shows what failed. The editors' `confirmDoc` forwards here.
class PostingEngine
{
public:
    PostingEngine(RecordStore &store, PostingInputs &inputs);

    // True when the document was posted and stored.
    bool confirmDoc(DocumentModel &document);
    // The document's row as the editor last read or stored it: a stored row found otherwise
    // inside the transaction was changed or replaced elsewhere, and posting is refused.
    void setKnownRow(const DocumentModel *row) { m_knownRow = row; }

private:
    bool post(PostingRun &run);
    bool runSteps(PostingRun &run);
    // The connector's words for a read or write that failed during the posting, "" for none.
    QString storageFailure() const;
    void copyFormValues(PostingRun &run);

    RecordStore &m_store;
    PostingInputs &m_inputs;
    const DocumentModel *m_knownRow = nullptr;
};
