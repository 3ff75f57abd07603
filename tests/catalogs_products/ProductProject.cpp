#include "ProductProject.h"
#include "SeededProject.h"
#include "TestFiles.h"
#include "TestProject.h"

#include <TestEnvironment.h>

#include <ScriptedFilePanel.h>

#include <Connector.h>
#include <Manager.h>
#include <Measurement.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductGroup.h>
#include <Stock.h>
#include <StockRow.h>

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
    ProductGroup group;
    group.setName(name);
    group.setParentID(parentID);
    group.setIsHidden(hidden);
    return stored(connector(), group);
}

qint64 ProductProject::addProduct(const QString &name, qint64 parentID, bool intangible, bool hidden)
{
    Product product;
    product.setName(name);
    product.setParentID(parentID);
    product.setIsIntangible(intangible);
    product.setIsHidden(hidden);
    return stored(connector(), product);
}

qint64 ProductProject::addUnit(const QString &name, const QString &shorthand, bool hidden)
{
    Measurement unit;
    unit.setName(name);
    unit.setShorthand(shorthand);
    unit.setIsHidden(hidden);
    return stored(connector(), unit);
}

qint64 ProductProject::addWarehouse(const QString &name, bool isDefault, bool hidden, qint64 managerID)
{
    Stock stock;
    stock.setName(name);
    stock.setIsDefault(isDefault);
    stock.setIsHidden(hidden);
    stock.setManagerID(managerID);
    return stored(connector(), stock);
}

qint64 ProductProject::addEmployee(const QString &name)
{
    Manager employee;
    employee.setName(name);
    return stored(connector(), employee);
}

qint64 ProductProject::addStockRow(qint64 stockID, qint64 productID, double amount, double reserved)
{
    StockRow row;
    row.setStockID(stockID);
    row.setProductID(productID);
    row.setAmount(amount);
    row.setAmountReserved(reserved);
    return stored(connector(), row);
}

QString ProductProject::exportedHtml(const std::function<void()> &exportPage) const
{
    ScriptedFilePanel panel;
    const QString file = m_folder + QStringLiteral("/export");
    panel.enqueueAnswer({file});
    exportPage();
    const QByteArray bytes = TestFiles::read(file + QStringLiteral(".xls"));
    if (bytes.isEmpty())
        return QStringLiteral("(no file)");
    if (!bytes.startsWith("\xff\xfe"))
        return QStringLiteral("(no byte-order mark)");
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2),
                              (bytes.size() - 2) / 2);
}
