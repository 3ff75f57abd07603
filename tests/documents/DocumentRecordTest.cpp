#include "MoneyDocument.h"
#include "ProductDocument.h"
#include "PropertyDocument.h"

#include <gtest/gtest.h>

TEST(DocumentModel, NewDocumentDefaultsAndTitles)
{
    ProductDocument document;
    EXPECT_EQ(document.docTypeID(), 0);
    EXPECT_EQ(document.docType(), DocType::NilType);
    EXPECT_EQ(document.docNumber(), 0);
    EXPECT_EQ(document.docSum(), 0);
    EXPECT_FALSE(document.confirmed());
    EXPECT_TRUE(document.contragentName().isEmpty());
    EXPECT_LE(std::abs(document.date() - QDateTime::currentSecsSinceEpoch()), 1);

    document.setDocTypeAndTypeID(DocType::SellProduct);
    EXPECT_EQ(document.docTypeID(), 12);
    EXPECT_EQ(document.name(), "Product Document 'Sell Products' #0 (write)");
    EXPECT_EQ(document.titleFontColor(), QColor::fromRgbF(1.0f, 0.0f, 0.0f, 1.0f));
    document.setDocNumber(12);
    document.setConfirmed(true);
    EXPECT_EQ(document.journalName(), "Product Document 'Sell Products' #12");
    EXPECT_EQ(document.name(), "Product Document 'Sell Products' #12 (read)");
    EXPECT_EQ(document.titleFontColor(), QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f));

    for (qint64 stored : {0, 50, -1}) {
        document.setDocTypeID(stored);
        document.setDocTypeFromTypeID();
        EXPECT_EQ(document.docType(), DocType::NilType);
    }
}

TEST(DocumentModel, DecimalViewsRoundHalfToEven)
{
    MoneyDocument document;
    struct Case
    {
        double written;
        double held;
    };
    for (const Case &c : {Case{0.125, 0.12}, Case{0.375, 0.38}, Case{2.675, 2.68}, Case{-0.125, -0.12}}) {
        document.setDocSum(c.written);
        EXPECT_EQ(document.docSum(), c.held) << c.written;
    }
    document.setInnerDocSum(Decimal::fromString("0.125"));
    EXPECT_EQ(document.docSum(), 0.125);
    document.setExchangeRate(1.03125);
    EXPECT_EQ(document.exchangeRate(), 1.0312);
    document.setExchangeRate(1.09375);
    EXPECT_EQ(document.exchangeRate(), 1.0938);
    document.setConvertedSum(0.125);
    EXPECT_EQ(document.convertedSum(), 0.12);

    document.setDate(1451649600);
    EXPECT_EQ(document.date(), 1451649600);
    document.setInnerDate(QDateTime::fromMSecsSinceEpoch(1451649600900));
    EXPECT_EQ(document.date(), 1451649600);
}

TEST(MoneyDocument, JournalTextsAndColumns)
{
    MoneyDocument document;
    EXPECT_EQ(document.exchangeRate(), 1);
    EXPECT_FALSE(document.loans());
    document.setDocTypeAndTypeID(DocType::MoneyToExpend);
    EXPECT_EQ(document.journalName(), "Money Document 'Expend' () #0");
    auto *rent = new Expend;
    rent->setId(4);
    rent->setName("Rent");
    document.settExpend(rent);
    document.setDocNumber(5);
    EXPECT_EQ(document.expendID(), 4);
    EXPECT_EQ(document.journalName(), "Money Document 'Expend' (Rent) #5");
    EXPECT_EQ(document.name(), "Money Document 'Expend' #5 (write)");

    auto *employee = new Manager;
    employee->setId(4);
    document.setEmployee(employee);
    EXPECT_EQ(document.employeeID(), 0);
    document.settEmployee(employee);
    EXPECT_EQ(document.employeeID(), 4);

    auto *cash = new Account;
    cash->setName("Cash");
    document.settAccountFrom(cash);
    document.setDocSum(7.5);
    EXPECT_EQ(document.valueForIdentifier("sum").toDouble(), 7.5);
    EXPECT_EQ(document.valueForIdentifier("stockFrom").toString(), "Cash");
    EXPECT_EQ(document.valueForIdentifier("number").toLongLong(), 5);
    EXPECT_EQ(document.valueForIdentifier("Sum"), QVariant(QString()));
    EXPECT_EQ(document.valueForIdentifier("employee"), QVariant(QString()));
}

TEST(ProductDocumentRow, SumsFollowQuantityAndPrice)
{
    ProductDocumentRow row;
    EXPECT_TRUE(row.includeShipment());
    EXPECT_TRUE(row.packs().isZero());
    row.setAmount(3);
    row.setPriceCost(10.50);
    EXPECT_EQ(row.priceCostSum(), 31.5);
    row.setBaseCost(7.25);
    EXPECT_EQ(row.baseCostSum(), 21.75);

    ProductDocumentRow other;
    other.setPriceCost(10.50);
    other.setAmount(3);
    EXPECT_EQ(other.priceCostSum(), 31.5);
    other.setAmount(2.125);
    EXPECT_EQ(other.amount(), 2.12);
    other.setAmount(2.375);
    EXPECT_EQ(other.amount(), 2.38);
}

TEST(ProductDocumentRow, TaxAmountsInBothModes)
{
    struct Case
    {
        double total;
        double vatRate;
        double gstRate;
        double beforeVat;
        double vat;
        double gst;
        double plusGst;
    };
    const Case cases[] = {
        {118.00, 18, 0, 100.00, 18.00, 0, 118.00},
        {100.00, 20, 0, 83.33, 16.67, 0, 100.00},
        {200.00, 0, 5, 200.00, 0, 10.00, 210.00},
        {99.99, 0, 7.5, 99.99, 0, 7.50, 107.49},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.total);
        ProductDocumentRow row;
        row.setPriceCostSum(c.total);
        row.setVatRate(c.vatRate);
        row.setGstRate(c.gstRate);
        EXPECT_EQ(row.beforeVatValue().toDouble(), c.beforeVat);
        EXPECT_EQ(row.vatValue().toDouble(), c.vat);
        EXPECT_EQ(row.gstValue().toDouble(), c.gst);
        EXPECT_EQ(row.plusGST().toDouble(), c.plusGst);
        EXPECT_EQ(row.beforeVatValue() + row.vatValue(), row.innerPriceCostSum());
    }
    ProductDocumentRow negative;
    negative.setPriceCostSum(50);
    negative.setVatRate(-100);
    EXPECT_EQ(negative.beforeVatValue().toDouble(), 50);
    EXPECT_TRUE(negative.vatValue().isZero());
    ProductDocumentRow row;
    row.setVatRate(18);
    EXPECT_EQ(row.valueForIdentifier("vatRate").toDouble(), 0.18);
    EXPECT_EQ(row.valueForIdentifier("number"), QVariant(QString()));
}

TEST(ProductDocumentRow, PacksAndInsertedProduct)
{
    ProductDocumentRow row;
    auto *product = new Product;
    product->setId(9);
    product->setPackAmount(3);
    product->setBaseCost(2.5);
    product->setPriceCost(4);
    row.setAmount(4);
    row.insertProduct(product);
    EXPECT_EQ(row.productID(), 9);
    EXPECT_EQ(row.baseCostSum(), 10);
    EXPECT_EQ(row.priceCostSum(), 16);
    EXPECT_EQ(row.currentPriceCost(), 4);
    EXPECT_EQ(row.vatRate(), 0);
    row.setAmount(10);
    EXPECT_EQ(row.packs().toDouble(), 3.33);
    EXPECT_EQ(row.valueForIdentifier("packs").toDouble(), 3.33);
    product->setPackAmount(0);
    EXPECT_TRUE(row.packs().isZero());
    EXPECT_EQ(row.valueForIdentifier("packs"), QVariant(0));
}

TEST(ProductDocument, AmountsSubtotalAndWarehouses)
{
    ProductDocument document;
    EXPECT_TRUE(document.documentRows().isEmpty());
    EXPECT_LE(std::abs(document.payToDate() - QDateTime::currentSecsSinceEpoch()), 1);
    document.setShipment(2.125);
    EXPECT_EQ(document.shipment(), 2.12);
    document.setShipment(2.375);
    EXPECT_EQ(document.shipment(), 2.38);
    document.setLeftToPay(7.126);
    EXPECT_EQ(document.innerLeftToPay().toDouble(), 7.13);
    document.setPayToDate(1451649600);
    EXPECT_EQ(document.payToDate(), 1451649600);

    document.setDocSum(118);
    document.setShipment(10);
    document.setVatSum(18);
    document.setGstSum(5);
    EXPECT_EQ(document.subtotal().toDouble(), 108);
    document.setWithGST(true);
    EXPECT_EQ(document.subtotal().toDouble(), 103);
    document.setWithVAT(true);
    EXPECT_EQ(document.subtotal().toDouble(), 90);

    // A warehouse kept by number with no record found: the journal's column names it by that number.
    document.setStockFromID(3);
    EXPECT_TRUE(document.stockFromName().isEmpty());
    EXPECT_EQ(document.valueForIdentifier("stockFrom").toString(), "deleted warehouse #3");
    EXPECT_EQ(document.valueForIdentifier("amount"), QVariant(QString()));
    auto *main = new Stock;
    main->setId(7);
    main->setName("Main");
    document.insertStockTo(main);
    EXPECT_EQ(document.stockToID(), 7);
    EXPECT_EQ(document.valueForIdentifier("stockTo").toString(), "Main");
}

TEST(PropertyDocument, TextsAndColumns)
{
    PropertyDocument document;
    document.setDocTypeAndTypeID(DocType::BuyProperty);
    EXPECT_EQ(document.journalName(), "Property Document 'Buy Property' #0 ()");
    EXPECT_EQ(document.name(), "Property Document 'Buy Property' #0 (write)");
    document.setConfirmed(true);
    document.setCorrection(true);
    EXPECT_EQ(document.name(), "Property Document 'Buy Property' #0 (read)");
    EXPECT_EQ(document.valueForIdentifier("correction"), QVariant(false));
    EXPECT_EQ(document.valueForIdentifier("stockTo"), QVariant(QString()));
    document.setPayToDate(0);
    EXPECT_EQ(document.innerPayToDate().toSecsSinceEpoch(), 0);
    document.setLeftToPay(7.126);
    EXPECT_EQ(document.leftToPay(), 7.13);
}
