#pragma once

#include "Product.h"
#include "TableModelWithNumbers.h"

#include <Decimal.h>

// One line of a product document: a product, its quantity, its base and document prices, their
// sums, the product's tax rates and whether the line carries a share of the shipment. Every
// value written through a double view is held rounded to 2 places; taxes round through the
// 5-place tax handler first.
class ProductDocumentRow : public TableModelWithNumbers
{
    Q_OBJECT
    Q_PROPERTY(qint64 docID READ docID WRITE setDocID)
    Q_PROPERTY(qint64 productID READ productID WRITE setProductID)
    Q_PROPERTY(double amount READ amount WRITE setAmount)
    Q_PROPERTY(double baseCost READ baseCost WRITE setBaseCost)
    Q_PROPERTY(double priceCost READ priceCost WRITE setPriceCost)
    Q_PROPERTY(double currentPriceCost READ currentPriceCost WRITE setCurrentPriceCost)
    Q_PROPERTY(double baseCostSum READ baseCostSum WRITE setBaseCostSum)
    Q_PROPERTY(double priceCostSum READ priceCostSum WRITE setPriceCostSum)
    Q_PROPERTY(double vatRate READ vatRate WRITE setVatRate)
    Q_PROPERTY(double gstRate READ gstRate WRITE setGstRate)
    Q_PROPERTY(bool includeShipment READ includeShipment WRITE setIncludeShipment)
    Q_PROPERTY(Product *product READ product WRITE setProduct)
    Q_PROPERTY(Decimal innerAmount READ innerAmount WRITE setInnerAmount)
    Q_PROPERTY(Decimal innerBaseCost READ innerBaseCost WRITE setInnerBaseCost)
    Q_PROPERTY(Decimal innerPriceCost READ innerPriceCost WRITE setInnerPriceCost)
    Q_PROPERTY(Decimal innerCurrentPriceCost READ innerCurrentPriceCost WRITE setInnerCurrentPriceCost)
    Q_PROPERTY(Decimal innerBaseCostSum READ innerBaseCostSum WRITE setInnerBaseCostSum)
    Q_PROPERTY(Decimal innerPriceCostSum READ innerPriceCostSum WRITE setInnerPriceCostSum)
    Q_PROPERTY(Decimal innerVATRate READ innerVATRate WRITE setInnerVATRate)
    Q_PROPERTY(Decimal innerGSTRate READ innerGSTRate WRITE setInnerGSTRate)

public:
    Q_INVOKABLE ProductDocumentRow();

    qint64 docID() const { return m_docID; }
    void setDocID(qint64 value) { m_docID = value; }
    qint64 productID() const { return m_productID; }
    void setProductID(qint64 value) { m_productID = value; }
    bool includeShipment() const { return m_includeShipment; }
    void setIncludeShipment(bool value) { m_includeShipment = value; }
    Product *product() const { return m_product; }
    void setProduct(Product *product);
    // The product's name, or, for a stored row whose product was deleted since (its related
    // record not found), "deleted product #12" by the number the row keeps.
    QString productName() const;
    // "deleted product #12": a product no longer stored, named by its number.
    static QString deletedProductName(qint64 id);

    double amount() const { return m_innerAmount.toDouble(); }
    void setAmount(double value);
    double baseCost() const { return m_innerBaseCost.toDouble(); }
    void setBaseCost(double value);
    double priceCost() const { return m_innerPriceCost.toDouble(); }
    void setPriceCost(double value);
    double currentPriceCost() const { return m_innerCurrentPriceCost.toDouble(); }
    void setCurrentPriceCost(double value) { m_innerCurrentPriceCost = rounded(value); }
    double baseCostSum() const { return m_innerBaseCostSum.toDouble(); }
    void setBaseCostSum(double value) { m_innerBaseCostSum = rounded(value); }
    double priceCostSum() const { return m_innerPriceCostSum.toDouble(); }
    void setPriceCostSum(double value) { m_innerPriceCostSum = rounded(value); }
    double vatRate() const { return m_innerVATRate.toDouble(); }
    void setVatRate(double value) { m_innerVATRate = rounded(value); }
    double gstRate() const { return m_innerGSTRate.toDouble(); }
    void setGstRate(double value) { m_innerGSTRate = rounded(value); }

    Decimal innerAmount() const { return m_innerAmount; }
    void setInnerAmount(const Decimal &value) { m_innerAmount = value; }
    Decimal innerBaseCost() const { return m_innerBaseCost; }
    void setInnerBaseCost(const Decimal &value) { m_innerBaseCost = value; }
    Decimal innerPriceCost() const { return m_innerPriceCost; }
    void setInnerPriceCost(const Decimal &value) { m_innerPriceCost = value; }
    Decimal innerCurrentPriceCost() const { return m_innerCurrentPriceCost; }
    void setInnerCurrentPriceCost(const Decimal &value) { m_innerCurrentPriceCost = value; }
    Decimal innerBaseCostSum() const { return m_innerBaseCostSum; }
    void setInnerBaseCostSum(const Decimal &value) { m_innerBaseCostSum = value; }
    Decimal innerPriceCostSum() const { return m_innerPriceCostSum; }
    void setInnerPriceCostSum(const Decimal &value) { m_innerPriceCostSum = value; }
    Decimal innerVATRate() const { return m_innerVATRate; }
    void setInnerVATRate(const Decimal &value) { m_innerVATRate = value; }
    Decimal innerGSTRate() const { return m_innerGSTRate; }
    void setInnerGSTRate(const Decimal &value) { m_innerGSTRate = value; }

    const DecimalHandler &taxHandler() const { return m_taxHandler; }

    // Quantity in packs; 0 when the product has no pack amount.
    Decimal packs() const;
    void insertProduct(Product *product);
    Decimal gstValue() const;
    Decimal vatValue() const;
    Decimal beforeVatValue() const;
    Decimal plusGST() const;

    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    Decimal money(const Decimal &value) const;
    Decimal taxFraction(const Decimal &rate) const;
    Decimal vatDivisor() const;
    void recomputeSums();

    qint64 m_docID = 0;
    qint64 m_productID = 0;
    bool m_includeShipment = true;
    Product *m_product = nullptr;
    Decimal m_innerAmount;
    Decimal m_innerBaseCost;
    Decimal m_innerPriceCost;
    Decimal m_innerCurrentPriceCost;
    Decimal m_innerBaseCostSum;
    Decimal m_innerPriceCostSum;
    Decimal m_innerVATRate;
    Decimal m_innerGSTRate;
    DecimalHandler m_taxHandler = DecimalHandler(DecimalHandler::Mode::Bankers, 5);
};
