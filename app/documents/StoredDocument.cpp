#include "StoredDocument.h"

#include <Connector.h>
#include <KeyValue.h>

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("StoredDocument", text);
}

bool sameRow(Connector &connector, const QObject &stored, const QObject &known)
{
    const auto mapping = connector.mappingList(KeyValue::plainClassName(*stored.metaObject()));
    if (!mapping)
        return false;
    for (const FieldEntry &field : mapping->fields) {
        if (KeyValue::value(stored, field.name) != KeyValue::value(known, field.name))
            return false;
    }
    return true;
}

} // namespace

namespace StoredDocument {

std::unique_ptr<DocumentModel> read(Connector &connector, const DocumentModel &document)
{
    Connector::Records rows =
        connector.freeSQLRowsOnly(*document.metaObject(), QStringLiteral("WHERE id=?"), {document.id()});
    if (rows.empty())
        return nullptr;
    auto *row = qobject_cast<DocumentModel *>(rows.front().get());
    if (row)
        rows.front().release();
    return std::unique_ptr<DocumentModel>(row);
}

QString refusal(Connector &connector, const DocumentModel &document, const DocumentModel *known)
{
    if (!known)
        return refusalUnlessKnown(connector, document, KnownRow());
    return refusalUnlessKnown(connector, document, [&connector, known](const DocumentModel &stored) {
        return known->id() == stored.id() && sameRow(connector, stored, *known);
    });
}

QString refusalUnlessKnown(Connector &connector, const DocumentModel &document, const KnownRow &isKnown)
{
    if (document.id() == 0)
        return {};
    const std::unique_ptr<DocumentModel> stored = read(connector, document);
    if (connector.readFailed())
        return connector.readFailureText();
    if (!stored)
        return tr("The document has been deleted elsewhere.");
    if (stored->confirmed())
        return tr("The document has already been confirmed elsewhere.");
    if (isKnown && !isKnown(*stored))
        return tr("The document has been changed or replaced elsewhere since it was opened.");
    return {};
}

} // namespace StoredDocument
