#include "MoneyDocument.h"
#include "PostingFixture.h"
#include "ProductDocument.h"
#include "PropertyDocument.h"

TEST_F(PostingFixture, ProductDocumentStoresItsRowsAndReadsThemBack)
{
    const qint64 customer = addContragent("Acme");
    const qint64 main = addStock("Main");
    const qint64 nails = addProduct("Nails", 1.5);
    const qint64 screws = addProduct("Screws", 2);
    auto document = productDocument(DocType::SellProduct, at(2026, 3, 10));
    document->insertContragent(connector.get<Contragent>(customer).release());
    document->insertStockFrom(connector.get<Stock>(main).release());
    addRow(*document, nails, 3, 10.5);
    addRow(*document, screws, 2, 4);
    document->setShipment(2.125);
    ASSERT_EQ(connector.insert(*document), 1);
    for (ProductDocumentRow *row : document->rows())
        EXPECT_EQ(row->docID(), document->id());

    auto stored = connector.get<ProductDocument>(document->id());
    ASSERT_TRUE(stored);
    stored->setDocTypeFromTypeID();
    EXPECT_EQ(stored->docType(), DocType::SellProduct);
    EXPECT_EQ(stored->contragentName(), "Acme");
    EXPECT_EQ(stored->stockFromName(), "Main");
    EXPECT_EQ(stored->shipment(), 2.12);
    EXPECT_EQ(stored->date(), document->date());
    const QList<ProductDocumentRow *> rows = stored->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->product()->name(), "Nails");
    EXPECT_EQ(rows[0]->priceCostSum(), 31.5);
    EXPECT_EQ(rows[1]->valueForIdentifier("name").toString(), "Screws");

    auto empty = productDocument(DocType::AddProduct, at(2026, 3, 10));
    ASSERT_EQ(connector.insert(*empty), 1);
    EXPECT_TRUE(connector.get<ProductDocument>(empty->id())->documentRows().isEmpty());
}

TEST_F(PostingFixture, MoneyAndPropertyDocumentsReadTheirRelatedRecords)
{
    const qint64 cash = addAccount("Cash", 10);
    auto money = moneyDocument(DocType::MoneyToExpend, 12.5, at(2026, 3, 10));
    money->settAccountFrom(connector.get<Account>(cash).release());
    money->setExchangeRate(1.5);
    ASSERT_EQ(connector.insert(*money), 1);
    auto storedMoney = connector.get<MoneyDocument>(money->id());
    EXPECT_EQ(storedMoney->accountFrom()->name(), "Cash");
    EXPECT_EQ(storedMoney->docSum(), 12.5);
    EXPECT_EQ(storedMoney->exchangeRate(), 1.5);

    const qint64 van = addAsset("Van", 0);
    ASSERT_NE(van, 0);
    auto asset = propertyDocument(DocType::SellProperty, at(2026, 3, 10));
    asset->setPropertyID(van);
    asset->setLeftToPay(7.126);
    ASSERT_EQ(connector.insert(*asset), 1);
    auto storedAsset = connector.get<PropertyDocument>(asset->id());
    EXPECT_EQ(storedAsset->property()->name(), "Van");
    EXPECT_EQ(storedAsset->leftToPay(), 7.13);
    EXPECT_EQ(storedAsset->payToDate(), asset->payToDate());
}
