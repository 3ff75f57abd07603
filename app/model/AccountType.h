#pragma once

#include "TableModel.h"

// A user-defined category of money accounts.
class AccountType : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString descriptionString READ descriptionString WRITE setDescriptionString)
    Q_PROPERTY(bool isHidden READ isHidden WRITE setIsHidden)

public:
    Q_INVOKABLE AccountType();

    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    QString descriptionString() const { return m_descriptionString; }
    void setDescriptionString(const QString &value) { m_descriptionString = value; }
    bool isHidden() const { return m_isHidden; }
    void setIsHidden(bool value) { m_isHidden = value; }

    // "name", "description", "isHidden"; anything else (even "hidden", "id") the empty text.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    QString m_name;
    QString m_descriptionString;
    bool m_isHidden = false;
};
