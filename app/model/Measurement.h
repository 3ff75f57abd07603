#pragma once

#include "TableModel.h"

// A unit of measure: full name and the short form products show (`measurementName`).
class Measurement : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString shorthand READ shorthand WRITE setShorthand)
    Q_PROPERTY(bool isHidden READ isHidden WRITE setIsHidden)

public:
    Q_INVOKABLE Measurement();

    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    QString shorthand() const { return m_shorthand; }
    void setShorthand(const QString &value) { m_shorthand = value; }
    bool isHidden() const { return m_isHidden; }
    void setIsHidden(bool value) { m_isHidden = value; }

    // "name", "shorthand", "isHidden"; anything else (even "hidden", "id") the empty text.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    QString m_name;
    QString m_shorthand;
    bool m_isHidden = false;
};
