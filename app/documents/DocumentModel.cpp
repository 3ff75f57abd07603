#include "DocumentModel.h"

#include "RecordColors.h"

DocumentModel::DocumentModel()
{
    // "Now" as a UTC instant: the zone is looked up where a date is shown or cut into periods,
    // not once per record read.
    m_innerDate = QDateTime::currentDateTimeUtc();
}

qint64 DocumentModel::date() const
{
    return secondsFromDate(m_innerDate);
}

void DocumentModel::setDate(qint64 seconds)
{
    m_innerDate = dateFromSeconds(seconds);
}

void DocumentModel::setManager(Manager *manager)
{
    replaceRelated(m_manager, manager);
}

void DocumentModel::setContragent(Contragent *contragent)
{
    replaceRelated(m_contragent, contragent);
}

QString DocumentModel::managerName() const
{
    return m_manager ? m_manager->name() : QString();
}

QString DocumentModel::contragentName() const
{
    return m_contragent ? m_contragent->name() : QString();
}

QString DocumentModel::kindAndNumber(const QString &localisedHead) const
{
    return kindAndNumber(localisedHead, m_docType, m_docNumber);
}

QString DocumentModel::kindAndNumber(const QString &localisedHead, DocType kind, qint64 number)
{
    return localisedHead + tr(qPrintable(kind.name())) + "' #" + QString::number(number);
}

QString DocumentModel::readOrWrite() const
{
    return m_confirmed ? tr(" (read)") : tr(" (write)");
}

QString DocumentModel::journalName() const
{
    return journalNameOf(m_docType, m_docNumber);
}

QString DocumentModel::journalNameOf(DocType kind, qint64 number)
{
    return kindAndNumber(tr("Product Document '"), kind, number);
}

QString DocumentModel::name() const
{
    return journalName() + readOrWrite();
}

QColor DocumentModel::titleFontColor() const
{
    return m_confirmed ? RecordColors::calmBlue() : RecordColors::alertRed();
}

void DocumentModel::insertManager(Manager *manager)
{
    setManager(manager);
    m_managerID = m_manager ? m_manager->id() : 0;
}

void DocumentModel::insertContragent(Contragent *contragent)
{
    setContragent(contragent);
    m_contragentID = m_contragent ? m_contragent->id() : 0;
}

void DocumentModel::setDocTypeAndTypeID(DocType type)
{
    m_docType = type;
    m_docTypeID = type.rawValue();
}

void DocumentModel::setDocTypeFromTypeID()
{
    m_docType = DocType::typeFromInt(m_docTypeID);
}

QVariant DocumentModel::journalColumn(const QString &identifier, const QString &stockFromText,
                                      const QString &stockToText) const
{
    if (identifier == "number")
        return m_docNumber;
    if (identifier == "date")
        return m_innerDate;
    if (identifier == "confirmed")
        return m_confirmed;
    if (identifier == "correction")
        return m_correction;
    if (identifier == "journalName")
        return journalName();
    if (identifier == "sum")
        return docSum();
    if (identifier == "contragent")
        return contragentName();
    if (identifier == "stockFrom")
        return stockFromText;
    if (identifier == "stockTo")
        return stockToText;
    if (identifier == "manager")
        return managerName();
    if (identifier == "comment")
        return m_comment;
    return QString();
}
