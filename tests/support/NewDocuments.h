#pragma once

#include <DocType.h>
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

// The same, of the record class whose table keeps the kind: product, fixed-asset or money documents.
inline std::unique_ptr<DocumentModel> newDocumentOfKind(DocType kind, const QDateTime &date)
{
    const qint64 raw = kind.rawValue();
    if (raw >= DocType::BuyProduct && raw <= DocType::Return)
        return newDocument<ProductDocument>(kind, date);
    if (raw >= DocType::BuyProperty && raw <= DocType::DeleteProperty)
        return newDocument<PropertyDocument>(kind, date);
    return newDocument<MoneyDocument>(kind, date);
}
