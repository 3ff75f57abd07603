#include "ProductDocumentRow.h"

ProductDocumentRow::ProductDocumentRow()
{
    setProduct(new Product);
}

void ProductDocumentRow::setProduct(Product *product)
{
    replaceRelated(m_product, product);
}

QString ProductDocumentRow::productName() const
{
    // Reading leaves the placeholder (id 0) where the row's product is not stored.
    const bool found = m_product && (m_product->id() != 0 || m_productID == 0);
    if (found)
        return m_product->name();
    return m_productID == 0 ? QString() : deletedProductName(m_productID);
}

QString ProductDocumentRow::deletedProductName(qint64 id)
{
    return tr("deleted product #%1").arg(id);
}

Decimal ProductDocumentRow::money(const Decimal &value) const
{
    return value.rounded(decimalHandler());
}

void ProductDocumentRow::setAmount(double value)
{
    m_innerAmount = rounded(value);
    m_innerPriceCostSum = money(m_innerAmount * m_innerPriceCost);
    m_innerBaseCostSum = money(m_innerAmount * m_innerBaseCost);
}

void ProductDocumentRow::setBaseCost(double value)
{
    m_innerBaseCost = rounded(value);
    m_innerBaseCostSum = money(m_innerAmount * m_innerBaseCost);
}

void ProductDocumentRow::setPriceCost(double value)
{
    m_innerPriceCost = rounded(value);
    m_innerPriceCostSum = money(m_innerAmount * m_innerPriceCost);
}

Decimal ProductDocumentRow::packs() const
{
    if (!m_product || m_product->packAmount() <= 0)
        return Decimal();
    return money(m_innerAmount / m_product->innerPackAmount());
}

void ProductDocumentRow::insertProduct(Product *product)
{
    setProduct(product);
    m_productID = product ? product->id() : 0;
    setBaseCost(product ? product->baseCost() : 0);
    setPriceCost(product ? product->priceCost() : 0);
    setCurrentPriceCost(product ? product->priceCost() : 0);
}

Decimal ProductDocumentRow::taxFraction(const Decimal &rate) const
{
    // A rate of 0 or below is no tax (and never a division by zero).
    if (!(rate > Decimal()))
        return Decimal();
    return (rate / Decimal(100)).rounded(m_taxHandler);
}

Decimal ProductDocumentRow::gstValue() const
{
    return money((m_innerPriceCostSum * taxFraction(m_innerGSTRate)).rounded(m_taxHandler));
}

Decimal ProductDocumentRow::plusGST() const
{
    return money(m_innerPriceCostSum + gstValue());
}

Decimal ProductDocumentRow::vatDivisor() const
{
    return (taxFraction(m_innerVATRate) + Decimal(1)).rounded(m_taxHandler);
}

Decimal ProductDocumentRow::beforeVatValue() const
{
    return money(m_innerPriceCostSum / vatDivisor());
}

Decimal ProductDocumentRow::vatValue() const
{
    return money(m_innerPriceCostSum - money(m_innerPriceCostSum / vatDivisor()));
}

QVariant ProductDocumentRow::valueForIdentifier(const QString &identifier) const
{
    if (identifier == "includeShipment")
        return m_includeShipment;
    if (identifier == "vatRate")
        return taxFraction(m_innerVATRate).toDouble();
    if (identifier == "gstRate")
        return taxFraction(m_innerGSTRate).toDouble();
    if (identifier == "vat")
        return vatValue().toDouble();
    if (identifier == "gst")
        return gstValue().toDouble();
    if (identifier == "minusVAT")
        return QVariant::fromValue(beforeVatValue());
    if (identifier == "plusGST")
        return plusGST().toDouble();
    if (identifier == "name")
        return productName();
    if (identifier == "amount")
        return amount();
    if (identifier == "price")
        return priceCost();
    if (identifier == "packs") {
        if (!m_product || m_product->packAmount() <= 0)
            return 0;
        return money(m_innerAmount / m_product->innerPackAmount()).toDouble();
    }
    if (identifier == "total")
        return priceCostSum();
    if (identifier == "measurement")
        return m_product && m_product->measurement() ? m_product->measurement()->shorthand() : QString();
    return QString();
}
