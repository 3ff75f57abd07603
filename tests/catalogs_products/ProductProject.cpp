#include "ProductProject.h"
#include "ExportThroughPanel.h"
#include "StoredRecords.h"
#include "TestProject.h"

#include <TestEnvironment.h>

#include <Connector.h>
#include <Manager.h>
#include <Measurement.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductGroup.h>
#include <Stock.h>

void ProductProject::SetUp()
{
    m_folder = TestEnvironment::freshFolder();
    ASSERT_TRUE(TestProject::openSeeded(connector(), m_folder + QStringLiteral("/project.pdb")))
        << connector().getError().toStdString();
}

void ProductProject::TearDown()
{
    connector().close();
}

Connector &ProductProject::connector() const
{
    return Connector::sharedInstance();
}

qint64 ProductProject::addGroup(const QString &name, qint64 parentID, bool hidden)
{
    return storedNamed<ProductGroup>(connector(), name, [=](ProductGroup &group) {
        group.setParentID(parentID);
        group.setIsHidden(hidden);
    });
}

qint64 ProductProject::addProduct(const QString &name, qint64 parentID, bool intangible, bool hidden)
{
    return storedNamed<Product>(connector(), name, [=](Product &product) {
        product.setParentID(parentID);
        product.setIsIntangible(intangible);
        product.setIsHidden(hidden);
    });
}

qint64 ProductProject::addUnit(const QString &name, const QString &shorthand, bool hidden)
{
    return storedNamed<Measurement>(connector(), name, [=](Measurement &unit) {
        unit.setShorthand(shorthand);
        unit.setIsHidden(hidden);
    });
}

qint64 ProductProject::addWarehouse(const QString &name, bool isDefault, bool hidden, qint64 managerID)
{
    return storedNamed<Stock>(connector(), name, [=](Stock &stock) {
        stock.setIsDefault(isDefault);
        stock.setIsHidden(hidden);
        stock.setManagerID(managerID);
    });
}

qint64 ProductProject::addEmployee(const QString &name)
{
    return storedEmployee(connector(), name);
}

qint64 ProductProject::addStockRow(qint64 stockID, qint64 productID, double amount, double reserved)
{
    return storedStockLevel(connector(), stockID, productID, amount, reserved);
}

QString ProductProject::exportedHtml(const std::function<void()> &exportPage) const
{
    return exportThroughPanel(exportPage).value_or(QStringLiteral("(no exported table)"));
}
