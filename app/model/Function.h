#pragma once

#include "TableModelWithNumbers.h"

// A job position: a name and a salary. Employees point to one by id.
class Function : public TableModelWithNumbers
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(bool isHidden READ isHidden WRITE setIsHidden)
    Q_PROPERTY(double salary READ salary WRITE setSalary)
    Q_PROPERTY(Decimal innerSalary READ innerSalary WRITE setInnerSalary)

public:
    Q_INVOKABLE Function();

    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    bool isHidden() const { return m_isHidden; }
    void setIsHidden(bool value) { m_isHidden = value; }
    double salary() const { return m_innerSalary.toDouble(); }
    void setSalary(double value) { setInnerSalary(rounded(value)); }
    Decimal innerSalary() const { return m_innerSalary; }
    void setInnerSalary(const Decimal &value) { m_innerSalary = value; }

    // "name", "salary", "hidden"; anything else (even "id") the empty text.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    QString m_name;
    bool m_isHidden = false;
    Decimal m_innerSalary;
};
