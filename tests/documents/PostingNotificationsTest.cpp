#include "MoneyDocument.h"
#include "PostingFixture.h"
#include "ProductDocument.h"
#include "PropertyDocument.h"

namespace {

const QString controllerObject = "controller";
const QString noObject = "none";

} // namespace

class PostingNotifications : public PostingFixture
{
protected:
    // Each posted notification as "name/controller" or "name/none".
    QStringList posted(DocumentModel &document)
    {
        NotificationLog log;
        EXPECT_TRUE(confirm(document)) << inputs.alerts.join("").toStdString();
        QStringList names;
        for (int i = 0; i < log.names.size(); ++i)
            names.append(log.names[i] + "/" +
                         (log.objects[i] == &inputs.controller ? controllerObject : noObject));
        return names;
    }
};

// Kinds whose notifications no other test follows: each editor's common ones, then the kind's own.
TEST_F(PostingNotifications, EachKindAnnouncesItsChangesInOrder)
{
    const qint64 cash = addAccount("Cash", 100);
    const qint64 party = addContragent("Party");
    const qint64 main = addStock("Main");
    const qint64 nails = addProduct("Nails", 1);
    setStockLevel(main, nails, 5);

    auto spending = moneyDocument(DocType::MoneyToExpend, 10, at(2026, 3, 2));
    spending->settAccountFrom(connector.get<Account>(cash).release());
    EXPECT_EQ(posted(*spending),
              (QStringList{"MoneyDocChangedNotification/none", "AccountBalanceChangedNotification/none",
                           "BalanceChangedNotification/controller", "ExpendDocChangedNotification/none"}));

    auto addition = moneyDocument(DocType::MoneyAdd, 10, at(2026, 3, 3));
    addition->settAccountTo(connector.get<Account>(cash).release());
    EXPECT_EQ(posted(*addition),
              (QStringList{"MoneyDocChangedNotification/none", "AccountBalanceChangedNotification/none",
                           "BalanceChangedNotification/controller"}));

    auto intangibles = productDocument(DocType::SellIntangibles, at(2026, 3, 4));
    intangibles->insertContragent(connector.get<Contragent>(party).release());
    inputs.balanceDueValue = 20;
    EXPECT_EQ(posted(*intangibles), (QStringList{"BalanceChangedNotification/controller",
                                                 "ProductDocChangedNotification/controller",
                                                 "ContragentBalanceChangedNotification/none",
                                                 "DocWithContragentChangedNotification/none"}));

    for (const DocType kind : {DocType::AddProduct, DocType::DeleteProduct}) {
        auto goods = productDocument(kind, at(2026, 3, kind == DocType::AddProduct ? 5 : 6));
        goods->insertStockFrom(connector.get<Stock>(main).release());
        goods->insertStockTo(connector.get<Stock>(main).release());
        addRow(*goods, nails, 1, 1);
        EXPECT_EQ(posted(*goods), (QStringList{"BalanceChangedNotification/controller",
                                               "ProductDocChangedNotification/controller",
                                               "ProductAmountChangedNotification/none"}));
    }

    auto asset = propertyDocument(DocType::AddProperty, at(2026, 3, 7));
    EXPECT_EQ(posted(*asset), (QStringList{"PropertiesChangedNotification/controller",
                                           "BalanceChangedNotification/controller"}));
    auto writeOff = propertyDocument(DocType::DeleteProperty, at(2026, 3, 8));
    writeOff->setProperty(connector.get<Property>(asset->propertyID()).release());
    EXPECT_EQ(posted(*writeOff), (QStringList{"PropertiesChangedNotification/controller",
                                              "BalanceChangedNotification/controller"}));
}
