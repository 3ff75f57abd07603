#include "PropertyDocument.h"

PropertyDocument::PropertyDocument()
{
    m_innerPayToDate = QDateTime::currentDateTimeUtc();
    setProperty(new Property);
    setDeleteBasis(new DeleteBasis);
}

qint64 PropertyDocument::payToDate() const
{
    return secondsFromDate(m_innerPayToDate);
}

void PropertyDocument::setPayToDate(qint64 seconds)
{
    m_innerPayToDate = dateFromSeconds(seconds);
}

QString PropertyDocument::journalName() const
{
    return journalNameOf(docType(), docNumber(), m_property ? m_property->name() : QString());
}

QString PropertyDocument::journalNameOf(DocType kind, qint64 number, const QString &propertyName)
{
    return kindAndNumber(tr("Property Document '"), kind, number) + " (" + propertyName + ")";
}

QString PropertyDocument::name() const
{
    return kindAndNumber(tr("Property Document '")) + readOrWrite();
}

QVariant PropertyDocument::valueForIdentifier(const QString &identifier) const
{
    if (identifier == "correction")
        return false;
    return journalColumn(identifier, QString(), QString());
}
