#pragma once

#include "DeleteBasis.h"
#include "DocumentModel.h"
#include "Property.h"

// A fixed-asset document: purchase, sale, addition or write-off of one fixed asset, with the
// write-off basis of a write-off. It is stored only by posting, together with its asset.
class PropertyDocument : public DocumentModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 propertyID READ propertyID WRITE setPropertyID)
    Q_PROPERTY(qint64 deleteBasisID READ deleteBasisID WRITE setDeleteBasisID)
    Q_PROPERTY(QDateTime innerPayToDate READ innerPayToDate WRITE setInnerPayToDate)
    Q_PROPERTY(Property *property READ property WRITE setProperty)
    Q_PROPERTY(DeleteBasis *deleteBasis READ deleteBasis WRITE setDeleteBasis)

public:
    Q_INVOKABLE PropertyDocument();

    qint64 propertyID() const { return m_propertyID; }
    void setPropertyID(qint64 value) { m_propertyID = value; }
    qint64 deleteBasisID() const { return m_deleteBasisID; }
    void setDeleteBasisID(qint64 value) { m_deleteBasisID = value; }
    QDateTime innerPayToDate() const { return m_innerPayToDate; }
    void setInnerPayToDate(const QDateTime &value) { m_innerPayToDate = value; }
    Property *property() const { return m_property; }
    void setProperty(Property *property) { replaceRelated(m_property, property); }
    DeleteBasis *deleteBasis() const { return m_deleteBasis; }
    void setDeleteBasis(DeleteBasis *basis) { replaceRelated(m_deleteBasis, basis); }

    qint64 payToDate() const override;
    void setPayToDate(qint64 seconds) override;

    QString journalName() const override;
    // The journal name from kind, number and the asset's name alone.
    static QString journalNameOf(DocType kind, qint64 number, const QString &propertyName);
    QString name() const override;
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    qint64 m_propertyID = 0;
    qint64 m_deleteBasisID = 0;
    QDateTime m_innerPayToDate;
    Property *m_property = nullptr;
    DeleteBasis *m_deleteBasis = nullptr;
};
