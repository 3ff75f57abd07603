#pragma once

#include "Function.h"
#include "StoredRow.h"
#include "TableModelWithNumbers.h"

#include <QColor>

// An employee: name, job position, settlement balance and hidden flag. Owns its `function`
// record (never absent; a placeholder until the position is read or assigned).
class Manager : public TableModelWithNumbers
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(qint64 functionID READ functionID WRITE setFunctionID)
    Q_PROPERTY(double balance READ balance WRITE setBalance)
    Q_PROPERTY(bool isHidden READ isHidden WRITE setIsHidden)
    Q_PROPERTY(Function *function READ function WRITE setFunction)
    Q_PROPERTY(QString functionName READ functionName)
    Q_PROPERTY(bool selected READ selected WRITE setSelected)
    Q_PROPERTY(Decimal innerBalance READ innerBalance WRITE setInnerBalance)
    Q_PROPERTY(QColor balanceFontColor READ balanceFontColor)

public:
    Q_INVOKABLE Manager();
    // For the connector's reads: blank related records are made when first asked for.
    Q_INVOKABLE explicit Manager(StoredRow);

    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    qint64 functionID() const { return m_functionID; }
    void setFunctionID(qint64 value) { m_functionID = value; }
    double balance() const { return m_innerBalance.toDouble(); }
    void setBalance(double value) { setInnerBalance(rounded(value)); }
    bool isHidden() const { return m_isHidden; }
    void setIsHidden(bool value) { m_isHidden = value; }
    Function *function() const { return relatedOrPlaceholder(m_function); }
    // Adopts the position and deletes the one it replaces; nullptr gives a new blank one.
    void setFunction(Function *value) { replaceRelated(m_function, value); }
    QString functionName() const { return function()->name(); }
    bool selected() const { return m_selected; }
    void setSelected(bool value) { m_selected = value; }
    Decimal innerBalance() const { return m_innerBalance; }
    void setInnerBalance(const Decimal &value) { m_innerBalance = value; }
    QColor balanceFontColor() const;

    // "name", "hidden", "function", "selected", "balance"; anything else (even "id") empty.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    QString m_name;
    qint64 m_functionID = 0;
    bool m_isHidden = false;
    mutable Function *m_function = nullptr;
    bool m_selected = true;
    Decimal m_innerBalance;
};
