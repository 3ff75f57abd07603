#include "DocumentFamilies.h"

#include "MoneyDocument.h"
#include "ProductDocument.h"
#include "PropertyDocument.h"

#include <KeyValue.h>

namespace DocumentFamilies {

const QMetaObject *recordClass(DocType::Family family)
{
    switch (family) {
    case DocType::Family::Money:
        return &MoneyDocument::staticMetaObject;
    case DocType::Family::Product:
        return &ProductDocument::staticMetaObject;
    case DocType::Family::Property:
        return &PropertyDocument::staticMetaObject;
    case DocType::Family::None:
        break;
    }
    return nullptr;
}

DocType::Family familyOf(const DocumentModel &document)
{
    return familyOf(document, document.docType());
}

DocType::Family familyOf(const DocumentModel &document, DocType kind)
{
    const DocType::Family family = kind.family();
    const QMetaObject *familyClass = recordClass(family);
    return familyClass && document.metaObject()->inherits(familyClass) ? family : DocType::Family::None;
}

std::unique_ptr<DocumentModel> newRecord(DocType::Family family)
{
    const QMetaObject *made = recordClass(family);
    if (!made)
        return nullptr;
    return std::unique_ptr<DocumentModel>(qobject_cast<DocumentModel *>(KeyValue::newInstance(*made)));
}

std::unique_ptr<DocumentModel> newDocument(DocType kind)
{
    std::unique_ptr<DocumentModel> document = newRecord(kind.family());
    if (document)
        document->setDocTypeAndTypeID(kind);
    return document;
}

} // namespace DocumentFamilies
