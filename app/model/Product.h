#pragma once

#include "Measurement.h"
#include "ProductModel.h"
#include "StockRow.h"
#include "StoredRow.h"

#include <memory>

class MeasurementSet;

// A product of the catalog: units (base unit and pack), pack size, costs, tax rates, the
// intangible mark and one attached stock level. Costs and the pack amount round half to even
// at 2 places, the tax rates at 3 (`decimalHandlerForTaxes`). Owns its `measurement`, `pack`
// and `stockRow` records (never absent: blank placeholders until read or attached; a unit
// and pack taken from a MeasurementSet are copied from it when first asked for).
class Product : public ProductModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 measurementID READ measurementID WRITE setMeasurementID)
    Q_PROPERTY(qint64 packID READ packID WRITE setPackID)
    Q_PROPERTY(bool isIntangible READ isIntangible WRITE setIsIntangible)
    Q_PROPERTY(double packAmount READ packAmount WRITE setPackAmount)
    Q_PROPERTY(double baseCost READ baseCost WRITE setBaseCost)
    Q_PROPERTY(double priceCost READ priceCost WRITE setPriceCost)
    Q_PROPERTY(double vatRate READ vatRate WRITE setVatRate)
    Q_PROPERTY(double gstRate READ gstRate WRITE setGstRate)
    Q_PROPERTY(Decimal innerGSTRate READ innerGSTRate WRITE setInnerGSTRate)
    Q_PROPERTY(Decimal innerVATRate READ innerVATRate WRITE setInnerVATRate)
    Q_PROPERTY(Decimal innerPriceCost READ innerPriceCost WRITE setInnerPriceCost)
    Q_PROPERTY(Decimal innerBaseCost READ innerBaseCost WRITE setInnerBaseCost)
    Q_PROPERTY(Decimal innerPackAmount READ innerPackAmount WRITE setInnerPackAmount)
    Q_PROPERTY(Measurement *measurement READ measurement WRITE setMeasurement)
    Q_PROPERTY(Measurement *pack READ pack WRITE setPack)
    Q_PROPERTY(StockRow *stockRow READ stockRow WRITE setStockRow)
    Q_PROPERTY(QString measurementName READ measurementName)
    Q_PROPERTY(QString packName READ packName)

public:
    Q_INVOKABLE Product();
    // For the connector's reads: blank related records are made when first asked for.
    Q_INVOKABLE explicit Product(StoredRow);

    qint64 measurementID() const { return m_measurementID; }
    void setMeasurementID(qint64 value) { m_measurementID = value; }
    qint64 packID() const { return m_packID; }
    void setPackID(qint64 value) { m_packID = value; }
    bool isIntangible() const { return m_isIntangible; }
    void setIsIntangible(bool value) { m_isIntangible = value; }

    double packAmount() const { return m_innerPackAmount.toDouble(); }
    void setPackAmount(double value) { setInnerPackAmount(rounded(value)); }
    double baseCost() const { return m_innerBaseCost.toDouble(); }
    void setBaseCost(double value) { setInnerBaseCost(rounded(value)); }
    double priceCost() const { return m_innerPriceCost.toDouble(); }
    void setPriceCost(double value) { setInnerPriceCost(rounded(value)); }
    double vatRate() const { return m_innerVATRate.toDouble(); }
    void setVatRate(double value) { setInnerVATRate(viewToDecimal(value, decimalHandlerForTaxes())); }
    double gstRate() const { return m_innerGSTRate.toDouble(); }
    void setGstRate(double value) { setInnerGSTRate(viewToDecimal(value, decimalHandlerForTaxes())); }

    Decimal innerGSTRate() const { return m_innerGSTRate; }
    void setInnerGSTRate(const Decimal &value) { m_innerGSTRate = value; }
    Decimal innerVATRate() const { return m_innerVATRate; }
    void setInnerVATRate(const Decimal &value) { m_innerVATRate = value; }
    Decimal innerPriceCost() const { return m_innerPriceCost; }
    void setInnerPriceCost(const Decimal &value) { m_innerPriceCost = value; }
    Decimal innerBaseCost() const { return m_innerBaseCost; }
    void setInnerBaseCost(const Decimal &value) { m_innerBaseCost = value; }
    Decimal innerPackAmount() const { return m_innerPackAmount; }
    void setInnerPackAmount(const Decimal &value) { m_innerPackAmount = value; }

    // Each setter adopts the record and deletes the one it replaces; nullptr gives a blank one.
    Measurement *measurement() const { return unitOrPlaceholder(m_measurement, m_shelvedMeasurement); }
    void setMeasurement(Measurement *value);
    Measurement *pack() const { return unitOrPlaceholder(m_pack, m_shelvedPack); }
    void setPack(Measurement *value);
    // For a product read without its relations, or after the units changed: the unit and pack
    // `units` holds under this product's ids (when not 0) replace the ones it holds, each
    // copied from the set when first asked for (a blank one when the set has no such id).
    void takeUnitsFrom(const std::shared_ptr<const MeasurementSet> &units);
    StockRow *stockRow() const { return relatedOrPlaceholder(m_stockRow); }
    void setStockRow(StockRow *value) { replaceRelated(m_stockRow, value); }

    // A blank unit's shorthand is empty: no placeholder is made for it.
    QString measurementName() const { return unitShorthand(m_measurement, m_shelvedMeasurement); }
    QString packName() const { return unitShorthand(m_pack, m_shelvedPack); }

    // Bankers' rounding at 3 places: the two tax rates.
    static constexpr DecimalHandler decimalHandlerForTaxes()
    {
        return DecimalHandler(DecimalHandler::Mode::Bankers, 3);
    }

    // The catalog's columns ("name" … "reserve"); anything else (even "id") the empty text.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    Measurement *unitOrPlaceholder(Measurement *&slot, const Measurement *&shelved) const;
    static QString unitShorthand(const Measurement *held, const Measurement *shelved);
    void takeUnit(Measurement *&slot, const Measurement *&shelved, qint64 id);

    qint64 m_measurementID = 0;
    qint64 m_packID = 0;
    bool m_isIntangible = false;
    Decimal m_innerGSTRate;
    Decimal m_innerVATRate;
    Decimal m_innerPriceCost;
    Decimal m_innerBaseCost;
    Decimal m_innerPackAmount;
    mutable Measurement *m_measurement = nullptr;
    mutable Measurement *m_pack = nullptr;
    mutable StockRow *m_stockRow = nullptr;
    // Not copied yet: the set's own records, kept alive by m_units.
    mutable const Measurement *m_shelvedMeasurement = nullptr;
    mutable const Measurement *m_shelvedPack = nullptr;
    std::shared_ptr<const MeasurementSet> m_units;
};
