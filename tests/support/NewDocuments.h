#pragma once

#include <DocType.h>
#include <DocumentFamilies.h>
#include <DocumentModel.h>
#include <MoneyDocument.h>
#include <ProductDocument.h>
#include <PropertyDocument.h>

#include <QDateTime>

#include <memory>

// A new document of the kind, dated, not yet stored.
template <class Document> std::unique_ptr<Document> newDocument(DocType kind, const QDateTime &date)
{
    auto document = std::make_unique<Document>();
    document->setDocTypeAndTypeID(kind);
    document->setInnerDate(date);
    return document;
}

// The same, of the record class of the kind's family; a kind of no family as a money document.
inline std::unique_ptr<DocumentModel> newDocumentOfKind(DocType kind, const QDateTime &date)
{
    std::unique_ptr<DocumentModel> document = DocumentFamilies::newDocument(kind);
    if (!document)
        return newDocument<MoneyDocument>(kind, date);
    document->setInnerDate(date);
    return document;
}
