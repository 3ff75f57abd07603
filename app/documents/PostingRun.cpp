#include "PostingRun.h"

#include "DocumentFamilies.h"
#include "MoneyDocument.h"
#include "PostingTexts.h"
#include "ProductDocument.h"
#include "PropertyDocument.h"

#include <StoredRecord.h>

PostingRun::PostingRun(RecordStore &store, DocumentModel &document, PostingInputs &inputs)
    : m_store(store), m_document(document), m_inputs(inputs), m_family(DocumentFamilies::familyOf(document))
{}

MoneyDocument &PostingRun::money() const
{
    return *qobject_cast<MoneyDocument *>(&m_document);
}

ProductDocument &PostingRun::product() const
{
    return *qobject_cast<ProductDocument *>(&m_document);
}

PropertyDocument &PostingRun::propertyDocument() const
{
    return *qobject_cast<PropertyDocument *>(&m_document);
}

bool PostingRun::fail(const QString &line)
{
    m_alertMessage += line + PostingTexts::cantConfirm();
    return false;
}

bool PostingRun::failMissing(qint64 id, const QString &line)
{
    if (id == 0)
        return fail(line);
    return fail(line + StoredRecord::missingText(m_store.connector()) + QLatin1Char('\n'));
}
