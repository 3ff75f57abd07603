#pragma once

#include "TableModel.h"

// A reason recorded when a fixed asset leaves the business (a sale or a write-off).
class DeleteBasis : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)

public:
    Q_INVOKABLE DeleteBasis();

    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }

    // "name"; anything else (even "id") the empty text.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    QString m_name;
};
