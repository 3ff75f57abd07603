#include "SerialNumberStep.h"

#include "DocumentNumber.h"
#include "PostingRun.h"
#include "PostingTexts.h"

using PostingTexts::tr;

bool SerialNumberStep::setDocumentNumber(PostingRun &run)
{
    DocumentModel &document = run.document();
    auto counters = run.store().query<DocumentNumber>("WHERE doc_type_id=?", {document.docTypeID()});
    bool numbered = false;
    if (!counters.empty()) {
        DocumentNumber &counter = *counters.front();
        document.setDocNumber(counter.getNextNumber());
        numbered = run.store().update(counter);
    }
    if (!numbered)
        run.fail(tr("Can't get serial number for document.\n"));
    return numbered;
}
