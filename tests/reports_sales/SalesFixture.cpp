#include "SalesFixture.h"

#include <Contragent.h>
#include <ContragentGroup.h>
#include <Manager.h>
#include <Measurement.h>
#include <NewDocuments.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductDocumentRow.h>
#include <ProductGroup.h>
#include <StoredRecords.h>
#include <TestProject.h>

namespace {

qint64 unit(Connector &connector, const QString &shorthand)
{
    return storedNamed<Measurement>(connector, shorthand, [&](Measurement &m) { m.setShorthand(shorthand); });
}

qint64 product(Connector &connector, const QString &name, qint64 group, qint64 measurement, double pack)
{
    return storedNamed<Product>(connector, name, [=](Product &p) {
        p.setParentID(group);
        p.setMeasurementID(measurement);
        p.setPackAmount(pack);
    });
}

} // namespace

void SalesFixture::SetUp()
{
    ASSERT_TRUE(TestProject::openSeeded(connector, TestProject::freshPath()));
    tools = storedNamed<ProductGroup>(connector, QStringLiteral("Tools"));
    handTools = storedUnder<ProductGroup>(connector, QStringLiteral("Hand tools"), tools);
    food = storedNamed<ProductGroup>(connector, QStringLiteral("Food"));
    const qint64 pcs = unit(connector, QStringLiteral("pcs"));
    const qint64 kg = unit(connector, QStringLiteral("kg"));
    hammer = product(connector, QStringLiteral("Hammer"), handTools, pcs, 4);
    saw = product(connector, QStringLiteral("Saw"), handTools, 0, 0);
    apple = product(connector, QStringLiteral("Apple"), food, kg, 10);
    loose = product(connector, QStringLiteral("Loose"), 0, pcs, 0);
    retail = storedNamed<ContragentGroup>(connector, QStringLiteral("Retail"));
    wholesale = storedNamed<ContragentGroup>(connector, QStringLiteral("Wholesale"));
    ann = storedEmployee(connector, QStringLiteral("Ann"));
    bob = storedEmployee(connector, QStringLiteral("Bob"));
    acme = storedContragent(connector, QStringLiteral("Acme"), {.group = retail, .manager = ann});
    acmeBranch = storedContragent(connector, QStringLiteral("Acme Branch"),
                                  {.group = wholesale, .owner = acme, .manager = ann});
    beta = storedContragent(connector, QStringLiteral("Beta"), {.group = wholesale});

    sale(DocType::SellProduct, acme, at(2026, 5, 10), {{hammer, 10, 32, 33}, {apple, 3, 8, 6}});
    sale(DocType::SellIntangibles, acmeBranch, at(2026, 5, 11), {{hammer, 2, 10, 15}});
    sale(DocType::SellProduct, beta, at(2026, 5, 12), {{saw, 1, 0, 5}, {loose, 1, 4, 5}});
    sale(DocType::SellProduct, acme, at(2026, 5, 13), {{hammer, 100, 1, 1}}, false);
    sale(DocType::BuyProduct, acme, at(2026, 5, 14), {{apple, 50, 1, 1}});
    sale(DocType::SellProduct, beta, at(2026, 5, 1, 0).addSecs(-1), {{saw, 1000, 1, 1}});
    sale(DocType::SellProduct, beta, at(2026, 6, 1, 0), {{saw, 1000, 1, 1}});
}

void SalesFixture::TearDown()
{
    connector.close();
}

QDateTime SalesFixture::at(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::LocalTime);
}

SalesReportRequest SalesFixture::may(int layout) const
{
    SalesReportRequest request;
    request.from = at(2026, 5, 1, 0).toSecsSinceEpoch();
    request.to = at(2026, 6, 1, 0).toSecsSinceEpoch();
    request.layout = layout;
    return request;
}

qint64 SalesFixture::sale(DocType kind, qint64 contragent, const QDateTime &date,
                          std::initializer_list<Line> lines, bool confirmed)
{
    std::unique_ptr<ProductDocument> document = newDocument<ProductDocument>(kind, date);
    document->setContragentID(contragent);
    document->setConfirmed(confirmed);
    for (const Line &line : lines) {
        auto *row = new ProductDocumentRow;
        row->setProductID(line.product);
        row->setAmount(line.amount);
        row->setBaseCostSum(line.base);
        row->setPriceCostSum(line.price);
        document->appendRow(row);
    }
    return stored(connector, *document);
}
