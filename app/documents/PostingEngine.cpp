#include "PostingEngine.h"

#include "PostingFinalWrite.h"
#include "PostingRun.h"
#include "PostingSequences.h"
#include "PostingTexts.h"
#include "ProductDocument.h"
#include "RecordSnapshot.h"

PostingEngine::PostingEngine(RecordStore &store, PostingInputs &inputs) : m_store(store), m_inputs(inputs) {}

bool PostingEngine::confirmDoc(DocumentModel &document)
{
    m_inputs.startProgress();
    PostingRun run(m_store, document, m_inputs);
    bool posted = false;
    if (document.confirmed()) {
        // Posting a confirmed document again would apply every change twice.
        run.append(PostingTexts::cantConfirm());
    } else {
        const RecordSnapshot before(document);
        posted = post(run);
        if (!posted)
            before.restore();
    }
    if (!posted) {
        m_inputs.showAlert(run.alertMessage());
        m_inputs.stopProgress();
    }
    return posted;
}

bool PostingEngine::post(PostingRun &run)
{
    if (!m_store.begin())
        return false;
    copyFormValues(run);
    if (!runSteps(run) || !PostingFinalWrite::write(run)) {
        m_store.rollback();
        return false;
    }
    // A failed COMMIT has rolled everything back: the posting did not happen.
    return m_store.commit();
}

bool PostingEngine::runSteps(PostingRun &run)
{
    const std::vector<PostingSequences::Step> steps = PostingSequences::stepsFor(run.family(), run.kind());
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
    if (run.family() == PostingFamily::Product) {
        document.setDocSum(m_inputs.balanceDue());
        run.product().setContragentDiscount(m_inputs.contragentDiscount());
    } else if (run.family() == PostingFamily::Property) {
        document.setDocSum(m_inputs.docSum());
    }
}
