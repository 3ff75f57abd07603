#pragma once

#include "TableModelWithNumbers.h"

#include <QDateTime>

// A fixed asset: acquisition date and cost, residual value, straight-line monthly
// depreciation over `amortizationPeriod` steps, and the sold date (0 / absent while in use).
class Property : public TableModelWithNumbers
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(qint64 date READ date WRITE setDate)
    Q_PROPERTY(double baseCost READ baseCost WRITE setBaseCost)
    Q_PROPERTY(double currentCost READ currentCost WRITE setCurrentCost)
    Q_PROPERTY(bool isAmortized READ isAmortized WRITE setIsAmortized)
    Q_PROPERTY(qint64 amortizationPeriod READ amortizationPeriod WRITE setAmortizationPeriod)
    Q_PROPERTY(QString descriptionString READ descriptionString WRITE setDescriptionString)
    Q_PROPERTY(qint64 soldDate READ soldDate WRITE setSoldDate)
    Q_PROPERTY(QDateTime innerDate READ innerDate WRITE setInnerDate)
    Q_PROPERTY(Decimal innerBaseCost READ innerBaseCost WRITE setInnerBaseCost)
    Q_PROPERTY(Decimal innerCurrentCost READ innerCurrentCost WRITE setInnerCurrentCost)
    Q_PROPERTY(QDateTime innerSoldDate READ innerSoldDate WRITE setInnerSoldDate)

public:
    Q_INVOKABLE Property();

    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    qint64 date() const { return secondsFromDate(m_innerDate); }
    void setDate(qint64 value) { m_innerDate = dateFromSeconds(value); }
    double baseCost() const { return m_innerBaseCost.toDouble(); }
    void setBaseCost(double value) { setInnerBaseCost(rounded(value)); }
    double currentCost() const { return m_innerCurrentCost.toDouble(); }
    void setCurrentCost(double value) { setInnerCurrentCost(rounded(value)); }
    bool isAmortized() const { return m_isAmortized; }
    void setIsAmortized(bool value) { m_isAmortized = value; }
    qint64 amortizationPeriod() const { return m_amortizationPeriod; }
    void setAmortizationPeriod(qint64 value) { m_amortizationPeriod = value; }
    QString descriptionString() const { return m_descriptionString; }
    void setDescriptionString(const QString &value) { m_descriptionString = value; }
    // 0 while the asset is in use. Writing 0 or less keeps a sold date that is already set.
    qint64 soldDate() const;
    void setSoldDate(qint64 value);
    QDateTime innerDate() const { return m_innerDate; }
    void setInnerDate(const QDateTime &value) { m_innerDate = value; }
    Decimal innerBaseCost() const { return m_innerBaseCost; }
    void setInnerBaseCost(const Decimal &value) { m_innerBaseCost = value; }
    Decimal innerCurrentCost() const { return m_innerCurrentCost; }
    void setInnerCurrentCost(const Decimal &value) { m_innerCurrentCost = value; }
    // An invalid QDateTime while the asset is in use.
    QDateTime innerSoldDate() const { return m_innerSoldDate; }
    void setInnerSoldDate(const QDateTime &value) { m_innerSoldDate = value; }

    // One month's depreciation in memory: baseCost / amortizationPeriod (half to even, 2
    // places) off the residual value, which never goes below 0. Nothing happens without a
    // period above 0, with isAmortized false or with a residual value of 0 or less.
    void proceedAmortization();

    // "date" (the date itself), "name", "baseCost", "currentCost", "amortized", "period",
    // "description", "soldDate", "isAmortized"; anything else (even "id") the empty text.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    QString m_name;
    QDateTime m_innerDate = QDateTime::currentDateTimeUtc();
    bool m_isAmortized = true;
    qint64 m_amortizationPeriod = 0;
    QString m_descriptionString;
    Decimal m_innerBaseCost;
    Decimal m_innerCurrentCost;
    QDateTime m_innerSoldDate;
};
