#pragma once

#include "DocumentModel.h"
#include "ProductDocumentRow.h"
#include "Stock.h"

// A product document: purchase, sale, sale of intangibles, move between warehouses, addition,
// write-off or return. Its rows are a writable list relation ("product_doc_row" by "doc_id");
// the two warehouses are read-only single relations.
class ProductDocument : public DocumentModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 stockFromID READ stockFromID WRITE setStockFromID)
    Q_PROPERTY(qint64 stockToID READ stockToID WRITE setStockToID)
    Q_PROPERTY(bool withVAT READ withVAT WRITE setWithVAT)
    Q_PROPERTY(bool withGST READ withGST WRITE setWithGST)
    Q_PROPERTY(Stock *stockFrom READ stockFrom WRITE setStockFrom)
    Q_PROPERTY(Stock *stockTo READ stockTo WRITE setStockTo)
    Q_PROPERTY(QObjectList documentRows READ documentRows WRITE setDocumentRows)
    Q_PROPERTY(ProductDocumentRow *arrayType READ arrayType WRITE setArrayType)
    Q_PROPERTY(QDateTime innerPayToDate READ innerPayToDate WRITE setInnerPayToDate)
    Q_PROPERTY(Decimal innerVATSum READ innerVATSum WRITE setInnerVATSum)
    Q_PROPERTY(Decimal innerGSTSum READ innerGSTSum WRITE setInnerGSTSum)
    Q_PROPERTY(Decimal innerShipment READ innerShipment WRITE setInnerShipment)
    Q_PROPERTY(Decimal innerContragentDiscount READ innerContragentDiscount WRITE setInnerContragentDiscount)
    Q_PROPERTY(double vatSum READ vatSum WRITE setVatSum)
    Q_PROPERTY(double gstSum READ gstSum WRITE setGstSum)
    Q_PROPERTY(double shipment READ shipment WRITE setShipment)
    Q_PROPERTY(double contragentDiscount READ contragentDiscount WRITE setContragentDiscount)
    Q_PROPERTY(QString stockFromName READ stockFromName)
    Q_PROPERTY(QString stockToName READ stockToName)

public:
    Q_INVOKABLE ProductDocument();

    qint64 stockFromID() const { return m_stockFromID; }
    void setStockFromID(qint64 value) { m_stockFromID = value; }
    qint64 stockToID() const { return m_stockToID; }
    void setStockToID(qint64 value) { m_stockToID = value; }
    bool withVAT() const { return m_withVAT; }
    void setWithVAT(bool value) { m_withVAT = value; }
    bool withGST() const { return m_withGST; }
    void setWithGST(bool value) { m_withGST = value; }
    Stock *stockFrom() const { return relatedOrPlaceholder(m_stockFrom); }
    void setStockFrom(Stock *stock) { replaceRelated(m_stockFrom, stock); }
    Stock *stockTo() const { return relatedOrPlaceholder(m_stockTo); }
    void setStockTo(Stock *stock) { replaceRelated(m_stockTo, stock); }
    QObjectList documentRows() const { return m_documentRows; }
    void setDocumentRows(const QObjectList &rows);
    // The rows typed; entries of another class are left out.
    QList<ProductDocumentRow *> rows() const;
    void appendRow(ProductDocumentRow *row);
    ProductDocumentRow *arrayType() const { return m_arrayType; }
    void setArrayType(ProductDocumentRow *row) { replaceRelated(m_arrayType, row); }

    QDateTime innerPayToDate() const { return m_innerPayToDate; }
    void setInnerPayToDate(const QDateTime &value) { m_innerPayToDate = value; }
    Decimal innerVATSum() const { return m_innerVATSum; }
    void setInnerVATSum(const Decimal &value) { m_innerVATSum = value; }
    Decimal innerGSTSum() const { return m_innerGSTSum; }
    void setInnerGSTSum(const Decimal &value) { m_innerGSTSum = value; }
    Decimal innerShipment() const { return m_innerShipment; }
    void setInnerShipment(const Decimal &value) { m_innerShipment = value; }
    Decimal innerContragentDiscount() const { return m_innerContragentDiscount; }
    void setInnerContragentDiscount(const Decimal &value) { m_innerContragentDiscount = value; }

    double vatSum() const { return m_innerVATSum.toDouble(); }
    void setVatSum(double value) { m_innerVATSum = rounded(value); }
    double gstSum() const { return m_innerGSTSum.toDouble(); }
    void setGstSum(double value) { m_innerGSTSum = rounded(value); }
    double shipment() const { return m_innerShipment.toDouble(); }
    void setShipment(double value) { m_innerShipment = rounded(value); }
    double contragentDiscount() const { return m_innerContragentDiscount.toDouble(); }
    void setContragentDiscount(double value) { m_innerContragentDiscount = rounded(value); }

    qint64 payToDate() const override;
    void setPayToDate(qint64 seconds) override;

    // The total less shipment and the tax of the document's mode (VAT wins over GST).
    Decimal subtotal() const;
    QString stockFromName() const;
    QString stockToName() const;
    // The warehouse the goods leave (come to), by name; one the document keeps the number of but
    // whose record was not found when it was read (deleted since) by that number. The journal's
    // columns show these.
    QString stockFromTitle() const;
    QString stockToTitle() const;
    // "deleted warehouse #3": a warehouse no longer stored, named by its number.
    static QString deletedStockName(qint64 id);
    void insertStockFrom(Stock *stock);
    void insertStockTo(Stock *stock);

    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    static QString stockTitle(const Stock *stock, qint64 id);

    qint64 m_stockFromID = 0;
    qint64 m_stockToID = 0;
    bool m_withVAT = false;
    bool m_withGST = false;
    // Made when first asked for.
    mutable Stock *m_stockFrom = nullptr;
    mutable Stock *m_stockTo = nullptr;
    QObjectList m_documentRows;
    ProductDocumentRow *m_arrayType = nullptr;
    QDateTime m_innerPayToDate;
    Decimal m_innerVATSum;
    Decimal m_innerGSTSum;
    Decimal m_innerShipment;
    Decimal m_innerContragentDiscount;
};
