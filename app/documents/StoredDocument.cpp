#include "StoredDocument.h"

#include <Connector.h>
#include <KeyValue.h>
#include <StoredRecord.h>

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("StoredDocument", text);
}

} // namespace

namespace StoredDocument {

std::unique_ptr<DocumentModel> read(Connector &connector, const DocumentModel &document)
{
    std::unique_ptr<QObject> read = StoredRecord::read(connector, document);
    auto *row = qobject_cast<DocumentModel *>(read.get());
    if (row)
        read.release();
    return std::unique_ptr<DocumentModel>(row);
}

std::unique_ptr<DocumentModel> rowOf(Connector &connector, const DocumentModel &document)
{
    const auto mapping = connector.mappingList(KeyValue::plainClassName(*document.metaObject()));
    std::unique_ptr<QObject> made(mapping ? KeyValue::newInstance(*document.metaObject()) : nullptr);
    auto *row = qobject_cast<DocumentModel *>(made.get());
    if (!row)
        return nullptr;
    made.release();
    row->setId(document.id());
    // Through the setters, as a read fills a row, so the two compare alike.
    for (const FieldEntry &field : mapping->fields)
        KeyValue::setValue(*row, field.name, KeyValue::value(document, field.name));
    return std::unique_ptr<DocumentModel>(row);
}

QString refusal(Connector &connector, const DocumentModel &document, const DocumentModel *known,
                std::unique_ptr<DocumentModel> *stored)
{
    if (!known)
        return refusalUnlessKnown(connector, document, KnownRow(), stored);
    return refusalUnlessKnown(
        connector, document,
        [&connector, known](const DocumentModel &row) {
            return known->id() == row.id() && StoredRecord::sameRow(connector, row, *known);
        },
        stored);
}

QString refusalUnlessKnown(Connector &connector, const DocumentModel &document, const KnownRow &isKnown,
                           std::unique_ptr<DocumentModel> *stored)
{
    if (document.id() == 0)
        return {};
    std::unique_ptr<DocumentModel> row = read(connector, document);
    if (connector.readFailed())
        return connector.readFailureText();
    if (!row)
        return tr("The document has been deleted elsewhere.");
    if (row->confirmed())
        return tr("The document has already been confirmed elsewhere.");
    if (isKnown && !isKnown(*row))
        return tr("The document has been changed or replaced elsewhere since it was opened.");
    if (stored)
        *stored = std::move(row);
    return {};
}

} // namespace StoredDocument
