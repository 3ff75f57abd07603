#include "JournalRow.h"

#include <DecimalHandler.h>
#include <DocumentFamilies.h>
#include <DocumentModel.h>
#include <MoneyDocument.h>
#include <ProductDocument.h>
#include <PropertyDocument.h>
#include <TableModelWithNumbers.h>

namespace {

// A family's own relations of a document record: source, target and caption item.
struct Related
{
    DocType::Family family = DocType::Family::None;
    qint64 fromID = 0;
    qint64 toID = 0;
    qint64 itemID = 0;
    QString item;
};

Related relatedOf(const DocumentModel &document)
{
    const DocType::Family family =
        DocumentFamilies::familyOf(document, DocType::typeFromInt(document.docTypeID()));
    switch (family) {
    case DocType::Family::Money: {
        const auto &money = static_cast<const MoneyDocument &>(document);
        return {family, money.accountFromID(), money.accountToID(), money.expendID(), money.expend()->name()};
    }
    case DocType::Family::Property: {
        const auto &property = static_cast<const PropertyDocument &>(document);
        return {family, 0, 0, property.propertyID(), property.property()->name()};
    }
    case DocType::Family::Product: {
        const auto &products = static_cast<const ProductDocument &>(document);
        return {family, products.stockFromID(), products.stockToID(), 0, {}};
    }
    case DocType::Family::None:
        break;
    }
    return {};
}

} // namespace

JournalRow::JournalRow(DocType::Family family, Stored stored, Names names)
    : m_family(family), m_stored(std::move(stored)), m_names(std::move(names))
{}

JournalRow::~JournalRow() = default;

std::unique_ptr<JournalRow> JournalRow::of(const DocumentModel &document)
{
    const Related related = relatedOf(document);
    Stored stored{document.id(),
                  document.docTypeID(),
                  document.docNumber(),
                  document.date(),
                  document.innerDate().isValid(),
                  document.docSum(),
                  document.confirmed(),
                  document.correction(),
                  document.parentDocID(),
                  document.comment(),
                  document.contragentID(),
                  document.managerID(),
                  related.fromID,
                  related.toID,
                  related.itemID};
    Names names{document.contragentName(), document.managerName(),
                document.valueForIdentifier(QStringLiteral("stockFrom")).toString(),
                document.valueForIdentifier(QStringLiteral("stockTo")).toString(), related.item};
    return std::make_unique<JournalRow>(related.family, std::move(stored), std::move(names));
}

QDateTime JournalRow::innerDate() const
{
    return m_stored.dated ? TableModel::dateFromSeconds(m_stored.date) : QDateTime();
}

Decimal JournalRow::innerDocSum() const
{
    return TableModelWithNumbers::viewToDecimal(m_stored.docSum, DecimalHandler::money());
}

QString JournalRow::journalName() const
{
    switch (m_family) {
    case DocType::Family::Money:
        return MoneyDocument::journalNameOf(docType(), m_stored.docNumber, m_names.item);
    case DocType::Family::Property:
        return PropertyDocument::journalNameOf(docType(), m_stored.docNumber, m_names.item);
    case DocType::Family::Product:
    case DocType::Family::None:
        break;
    }
    return DocumentModel::journalNameOf(docType(), m_stored.docNumber);
}

QVariant JournalRow::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("number"))
        return m_stored.docNumber;
    if (identifier == QLatin1String("date"))
        return innerDate();
    if (identifier == QLatin1String("confirmed"))
        return m_stored.confirmed;
    if (identifier == QLatin1String("correction"))
        return m_family != DocType::Family::Property && m_stored.correction;
    if (identifier == QLatin1String("journalName"))
        return journalName();
    if (identifier == QLatin1String("sum"))
        return QVariant::fromValue(innerDocSum());
    if (identifier == QLatin1String("contragent"))
        return m_names.contragent;
    if (identifier == QLatin1String("stockFrom"))
        return m_names.from;
    if (identifier == QLatin1String("stockTo"))
        return m_names.to;
    if (identifier == QLatin1String("manager"))
        return m_names.manager;
    if (identifier == QLatin1String("comment"))
        return m_stored.comment;
    return emptyText();
}

bool JournalRow::isListedAs(const DocumentModel &stored) const
{
    const Related related = relatedOf(stored);
    return related.family == m_family && stored.id() == m_stored.id &&
           stored.docTypeID() == m_stored.docTypeID && stored.docNumber() == m_stored.docNumber &&
           stored.date() == m_stored.date && stored.innerDocSum() == innerDocSum() &&
           stored.correction() == m_stored.correction && stored.parentDocID() == m_stored.parentDocID &&
           stored.comment() == m_stored.comment && stored.contragentID() == m_stored.contragentID &&
           stored.managerID() == m_stored.managerID && related.fromID == m_stored.fromID &&
           related.toID == m_stored.toID && related.itemID == m_stored.itemID;
}
