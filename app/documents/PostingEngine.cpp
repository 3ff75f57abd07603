#include "PostingEngine.h"

#include "DocumentValueCheck.h"
#include "PostingFinalWrite.h"
#include "PostingRun.h"
#include "PostingSequences.h"
#include "PostingTexts.h"
#include "ProductDocument.h"
#include "RecordSnapshot.h"
#include "StoredDocument.h"

#include <StoreTransaction.h>

PostingEngine::PostingEngine(RecordStore &store, PostingInputs &inputs) : m_store(store), m_inputs(inputs) {}

bool PostingEngine::confirmDoc(DocumentModel &document)
{
    m_inputs.startProgress();
    PostingRun run(m_store, document, m_inputs);
    bool posted = false;
    if (document.confirmed()) {
        // Posting a confirmed document again would apply every change twice.
        run.append(PostingTexts::cantConfirm());
    } else if (const QString refused = DocumentValueCheck::refusal(run); !refused.isEmpty()) {
        run.append(refused + PostingTexts::cantConfirm());
    } else {
        posted = post(run);
    }
    if (!posted) {
        // A refusal always says why, a step that gave no words of its own too.
        if (run.alertMessage().trimmed().isEmpty())
            run.setAlertMessage(storageFailure() + PostingTexts::cantConfirm());
        m_inputs.showAlert(run.alertMessage());
        m_inputs.stopProgress();
    }
    return posted;
}

bool PostingEngine::post(PostingRun &run)
{
    // Nothing half-done stays in memory: whenever the write ends unstored (a failed COMMIT
    // included), the document and the records it holds go back as they were.
    const RecordSnapshot before(run.document());
    StoreTransaction transaction(m_store.connector(), [&before] { before.restore(); });
    if (!transaction.isOpen()) {
        run.setAlertMessage(m_store.connector().writeFailureText());
        return false;
    }
    // Another window or process may have confirmed, deleted or replaced the stored document.
    const QString refusal = StoredDocument::refusal(m_store.connector(), run.document(), m_knownRow);
    if (!refusal.isEmpty())
        return run.fail(refusal + QLatin1Char('\n'));
    copyFormValues(run);
    if (!runSteps(run) || !PostingFinalWrite::write(run)) {
        // A step refused by storage (a read-only file, say) also says why, once.
        const QString cause = storageFailure();
        if (!run.alertMessage().contains(cause))
            run.append(cause);
        return false;
    }
    if (transaction.commit())
        return true;
    run.setAlertMessage(m_store.connector().writeFailureText());
    return false;
}

QString PostingEngine::storageFailure() const
{
    const Connector &connector = m_store.connector();
    if (connector.writeFailed())
        return connector.writeFailureText() + QLatin1Char('\n');
    if (connector.readFailed())
        return connector.readFailureText() + QLatin1Char('\n');
    return {};
}

bool PostingEngine::runSteps(PostingRun &run)
{
    if (run.family() == DocType::Family::None)
        return false;
    const std::vector<PostingSequences::Step> steps = PostingSequences::stepsFor(run.kind());
    if (steps.empty())
        return false;
    for (const PostingSequences::Step step : steps) {
        if (!step(run))
            return false;
    }
    return true;
}

void PostingEngine::copyFormValues(PostingRun &run)
{
    DocumentModel &document = run.document();
    const DecimalHandler &handler = document.decimalHandler();
    if (run.family() == DocType::Family::Product) {
        document.setInnerDocSum(m_inputs.balanceDue().rounded(handler));
        run.product().setInnerContragentDiscount(m_inputs.contragentDiscount().rounded(handler));
    } else if (run.family() == DocType::Family::Property) {
        document.setInnerDocSum(m_inputs.docSum().rounded(handler));
    }
}
