#include "ProductDocument.h"

ProductDocument::ProductDocument()
{
    setArrayType(new ProductDocumentRow);
    m_innerPayToDate = QDateTime::currentDateTimeUtc();
}

void ProductDocument::setDocumentRows(const QObjectList &rows)
{
    for (QObject *old : std::as_const(m_documentRows)) {
        if (!rows.contains(old) && old->parent() == this)
            delete old;
    }
    m_documentRows = rows;
    for (QObject *row : rows)
        row->setParent(this);
}

QList<ProductDocumentRow *> ProductDocument::rows() const
{
    QList<ProductDocumentRow *> typed;
    typed.reserve(m_documentRows.size());
    for (QObject *object : m_documentRows) {
        if (auto *row = qobject_cast<ProductDocumentRow *>(object))
            typed.append(row);
    }
    return typed;
}

void ProductDocument::appendRow(ProductDocumentRow *row)
{
    row->setParent(this);
    m_documentRows.append(row);
}

qint64 ProductDocument::payToDate() const
{
    return secondsFromDate(m_innerPayToDate);
}

void ProductDocument::setPayToDate(qint64 seconds)
{
    m_innerPayToDate = dateFromSeconds(seconds);
}

Decimal ProductDocument::subtotal() const
{
    const DecimalHandler &handler = decimalHandler();
    const Decimal withoutShipment = (innerDocSum() - m_innerShipment).rounded(handler);
    if (m_withVAT)
        return (withoutShipment - m_innerVATSum).rounded(handler);
    if (m_withGST)
        return (withoutShipment - m_innerGSTSum).rounded(handler);
    return withoutShipment;
}

QString ProductDocument::stockFromName() const
{
    return m_stockFrom ? m_stockFrom->name() : QString();
}

QString ProductDocument::stockToName() const
{
    return m_stockTo ? m_stockTo->name() : QString();
}

QString ProductDocument::stockFromTitle() const
{
    return stockTitle(m_stockFrom, m_stockFromID);
}

QString ProductDocument::stockToTitle() const
{
    return stockTitle(m_stockTo, m_stockToID);
}

QString ProductDocument::stockTitle(const Stock *stock, qint64 id)
{
    // Reading leaves no record (or a placeholder of id 0) where the warehouse is not stored.
    if (id == 0 || (stock && stock->id() != 0))
        return stock ? stock->name() : QString();
    return deletedStockName(id);
}

QString ProductDocument::deletedStockName(qint64 id)
{
    return tr("deleted warehouse #%1").arg(id);
}

void ProductDocument::insertStockFrom(Stock *stock)
{
    setStockFrom(stock);
    m_stockFromID = stock ? stock->id() : 0;
}

void ProductDocument::insertStockTo(Stock *stock)
{
    setStockTo(stock);
    m_stockToID = stock ? stock->id() : 0;
}

QVariant ProductDocument::valueForIdentifier(const QString &identifier) const
{
    return journalColumn(identifier, stockFromTitle(), stockToTitle());
}
