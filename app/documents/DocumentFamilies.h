#pragma once

#include "DocumentModel.h"

#include <DocType.h>

#include <memory>

struct QMetaObject;

// The record class of each document family: the table that keeps its documents.
namespace DocumentFamilies {

// MoneyDocument, ProductDocument or PropertyDocument; nullptr for Family::None.
const QMetaObject *recordClass(DocType::Family family);
// A new, empty record of the family's class; nullptr for Family::None.
std::unique_ptr<DocumentModel> newRecord(DocType::Family family);
// A new, unstored document of the kind (kind and stored kind number set), of its family's class;
// nullptr for a kind of no family.
std::unique_ptr<DocumentModel> newDocument(DocType kind);

} // namespace DocumentFamilies
