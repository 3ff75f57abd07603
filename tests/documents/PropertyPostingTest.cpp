#include "PostingFixture.h"
#include "PropertyDocument.h"

class PropertyPosting : public PostingFixture
{
protected:
    // A sale of the stored asset to the counterparty, dated 10 March 2026, not yet confirmed.
    std::unique_ptr<PropertyDocument> saleOf(qint64 asset, qint64 buyer)
    {
        auto sale = propertyDocument(DocType::SellProperty, at(2026, 3, 10));
        sale->insertContragent(connector.get<Contragent>(buyer).release());
        sale->setProperty(connector.get<Property>(asset).release());
        return sale;
    }
};

TEST_F(PropertyPosting, PurchaseStoresTheAssetWithTheDocument)
{
    const qint64 seller = addContragent("Dealer", 0);
    auto purchase = propertyDocument(DocType::BuyProperty, at(2026, 3, 10));
    purchase->insertContragent(connector.get<Contragent>(seller).release());
    purchase->property()->setName("Van");
    inputs.docSumValue = 12000;
    inputs.amortizationMonths = 24;
    inputs.defermentDays = 10;
    NotificationLog log;

    ASSERT_TRUE(confirm(*purchase)) << inputs.alerts.join("").toStdString();
    auto asset = connector.get<Property>(purchase->propertyID());
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->name(), "Van");
    EXPECT_EQ(asset->baseCost(), 12000);
    EXPECT_EQ(asset->currentCost(), 12000);
    EXPECT_EQ(asset->amortizationPeriod(), 24);
    EXPECT_EQ(asset->date(), purchase->date());
    auto stored = connector.get<PropertyDocument>(purchase->id());
    EXPECT_TRUE(stored->confirmed());
    EXPECT_EQ(stored->docNumber(), 1);
    EXPECT_EQ(stored->payToDate(), at(2026, 3, 20).toSecsSinceEpoch());
    EXPECT_EQ(contragentBalance(seller), 12000);
    EXPECT_EQ(purchase->leftToPay(), 12000);
    EXPECT_EQ(log.names,
              (QStringList{"PropertiesChangedNotification", "BalanceChangedNotification",
                           "DocWithContragentChangedNotification", "ContragentBalanceChangedNotification"}));
    for (QObject *object : log.objects)
        EXPECT_EQ(object, &inputs.controller);
}

TEST_F(PropertyPosting, SaleUpdatesTheHeldAssetAndKeepsTheBasis)
{
    const qint64 buyer = addContragent("Buyer", 0);
    const qint64 van = addAsset("Van", 500);
    auto sale = saleOf(van, buyer);
    inputs.docSumValue = 800;
    inputs.deleteBasis = 1;
    ASSERT_TRUE(confirm(*sale)) << inputs.alerts.join("").toStdString();
    EXPECT_EQ(connector.get<Property>(van)->soldDate(), sale->date());
    EXPECT_EQ(count("property"), 1);
    EXPECT_EQ(connector.get<PropertyDocument>(sale->id())->deleteBasisID(), 1);
    EXPECT_EQ(contragentBalance(buyer), -800);
    EXPECT_EQ(sale->leftToPay(), 800);
}

// The month closing that the sale's own date check starts depreciates the asset the editor
// holds; the sale stores its date without undoing that depreciation.
TEST_F(PropertyPosting, SaleKeepsTheDepreciationOfTheClosingItStarted)
{
    setLastPeriodSaved(20261);
    const qint64 buyer = addContragent("Buyer", 0);
    const qint64 van = addDepreciatedAsset("Van", 1200, 1200, 12);
    auto sale = saleOf(van, buyer);
    inputs.docSumValue = 800;
    ASSERT_TRUE(confirm(*sale)) << inputs.alerts.join("").toStdString();
    EXPECT_EQ(lastPeriodSaved(), 20262);
    auto stored = connector.get<Property>(van);
    EXPECT_EQ(stored->currentCost(), 1100);
    EXPECT_EQ(stored->soldDate(), sale->date());
    EXPECT_EQ(sale->property()->currentCost(), 1100);
}

TEST_F(PropertyPosting, AnAssetThatCannotBeStoredStopsEverything)
{
    auto addition = propertyDocument(DocType::AddProperty, at(2026, 3, 10));
    failWrites("property", "INSERT");
    NotificationLog log;
    EXPECT_FALSE(confirm(*addition));
    EXPECT_EQ(inputs.alerts, QStringList{"Can't confirm document.\n"
                                         "The project file cannot be written: refused\n"});
    EXPECT_EQ(count("property_doc"), 0);
    EXPECT_EQ(counter(DocType::AddProperty), 0);
    EXPECT_EQ(addition->property()->id(), 0);
    EXPECT_TRUE(log.names.isEmpty());

    // A sale or write-off names an asset that is held; without one it is refused the same way.
    allowWrites("property", "INSERT");
    auto writeOff = propertyDocument(DocType::DeleteProperty, at(2026, 3, 10));
    inputs.alerts.clear();
    EXPECT_FALSE(confirm(*writeOff));
    EXPECT_EQ(inputs.alerts, QStringList{"Can't confirm document.\n"});
    EXPECT_EQ(count("property"), 0);
}

// Two editors opened on one held asset: the first sale stores, the second is refused whole.
TEST_F(PropertyPosting, AnAssetAlreadySoldIsNotSoldAgain)
{
    const qint64 buyer = addContragent("Buyer", 0);
    const qint64 van = addAsset("Van", 500);
    auto first = saleOf(van, buyer);
    auto second = propertyDocument(DocType::DeleteProperty, at(2026, 3, 12));
    second->setProperty(connector.get<Property>(van).release());
    inputs.docSumValue = 800;
    ASSERT_TRUE(confirm(*first)) << inputs.alerts.join("").toStdString();

    inputs.alerts.clear();
    EXPECT_FALSE(confirm(*second));
    EXPECT_EQ(
        inputs.alerts,
        QStringList{"The fixed asset has already been sold or written off.\nCan't confirm document.\n"});
    EXPECT_EQ(connector.get<Property>(van)->soldDate(), first->date());
    EXPECT_EQ(count("property_doc"), 1);
    EXPECT_EQ(counter(DocType::DeleteProperty), 0);
    EXPECT_EQ(contragentBalance(buyer), -800);
}
