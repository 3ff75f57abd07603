#pragma once

#include "DocumentModel.h"

#include <DocType.h>

#include <memory>

struct QMetaObject;

// The record class of each document family: the table that keeps its documents.
namespace DocumentFamilies {

// MoneyDocument, ProductDocument or PropertyDocument; nullptr for Family::None.
const QMetaObject *recordClass(DocType::Family family);
// The family of the kind when the record is of that family's class, else Family::None: a kind
// number out of place in another family's table belongs nowhere. The kind is the document's own
// (`docType`) unless given (a record read from storage holds only its kind number).
DocType::Family familyOf(const DocumentModel &document);
DocType::Family familyOf(const DocumentModel &document, DocType kind);
// A new, empty record of the family's class; nullptr for Family::None.
std::unique_ptr<DocumentModel> newRecord(DocType::Family family);
// A new, unstored document of the kind (kind and stored kind number set), of its family's class;
// nullptr for a kind of no family.
std::unique_ptr<DocumentModel> newDocument(DocType kind);

} // namespace DocumentFamilies
