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

#include <QTimeZone>

#include <type_traits>

namespace {

template <class Record> qint64 named(Connector &connector, const QString &name, qint64 parent = 0)
{
    return storedNamed<Record>(connector, name, [parent](Record &record) {
        if constexpr (!std::is_same_v<Record, Manager>)
            record.setParentID(parent);
    });
}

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

qint64 contragent(Connector &connector, const QString &name, qint64 group, qint64 parent, qint64 manager)
{
    return storedNamed<Contragent>(connector, name, [=](Contragent &c) {
        c.setParentID(group);
        c.setParentContragentID(parent);
        c.setManagerID(manager);
    });
}

} // namespace

void SalesFixture::SetUp()
{
    ASSERT_TRUE(TestProject::openSeeded(connector, TestProject::freshPath()));
    tools = named<ProductGroup>(connector, QStringLiteral("Tools"));
    handTools = named<ProductGroup>(connector, QStringLiteral("Hand tools"), tools);
    food = named<ProductGroup>(connector, QStringLiteral("Food"));
    const qint64 pcs = unit(connector, QStringLiteral("pcs"));
    const qint64 kg = unit(connector, QStringLiteral("kg"));
    hammer = product(connector, QStringLiteral("Hammer"), handTools, pcs, 4);
    saw = product(connector, QStringLiteral("Saw"), handTools, 0, 0);
    apple = product(connector, QStringLiteral("Apple"), food, kg, 10);
    loose = product(connector, QStringLiteral("Loose"), 0, pcs, 0);
    retail = named<ContragentGroup>(connector, QStringLiteral("Retail"));
    wholesale = named<ContragentGroup>(connector, QStringLiteral("Wholesale"));
    ann = named<Manager>(connector, QStringLiteral("Ann"));
    bob = named<Manager>(connector, QStringLiteral("Bob"));
    acme = contragent(connector, QStringLiteral("Acme"), retail, 0, ann);
    acmeBranch = contragent(connector, QStringLiteral("Acme Branch"), wholesale, acme, ann);
    beta = contragent(connector, QStringLiteral("Beta"), wholesale, 0, 0);

    sale(DocType::SellProduct, acme, at(2026, 5, 10), {{hammer, 10, 32, 33}, {apple, 3, 8, 6}});
    sale(DocType::SellIntangibles, acmeBranch, at(2026, 5, 11), {{hammer, 2, 10, 15}});
    sale(DocType::SellProduct, beta, at(2026, 5, 12), {{saw, 1, 0, 5}, {loose, 1, 4, 5}});
    sale(DocType::SellProduct, acme, at(2026, 5, 13), {{hammer, 100, 1, 1}}, false);
    sale(DocType::BuyProduct, acme, at(2026, 5, 14), {{apple, 50, 1, 1}});
    sale(DocType::SellProduct, beta, at(2026, 5, 1, 0), {{saw, 1000, 1, 1}});
    sale(DocType::SellProduct, beta, at(2026, 6, 1, 0), {{saw, 1000, 1, 1}});
}

void SalesFixture::TearDown()
{
    connector.close();
}

QDateTime SalesFixture::at(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), QTimeZone::systemTimeZone());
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
