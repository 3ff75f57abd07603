#include "ProductProject.h"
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
    EXPECT_EQ(connector().insert(group), 1);
    return group.id();
}

qint64 ProductProject::addProduct(const QString &name, qint64 parentID, bool intangible, bool hidden)
{
    Product product;
    product.setName(name);
    product.setParentID(parentID);
    product.setIsIntangible(intangible);
    product.setIsHidden(hidden);
    EXPECT_EQ(connector().insert(product), 1);
    return product.id();
}

qint64 ProductProject::addUnit(const QString &name, const QString &shorthand, bool hidden)
{
    Measurement unit;
    unit.setName(name);
    unit.setShorthand(shorthand);
    unit.setIsHidden(hidden);
    EXPECT_EQ(connector().insert(unit), 1);
    return unit.id();
}

qint64 ProductProject::addWarehouse(const QString &name, bool isDefault, bool hidden, qint64 managerID)
{
    Stock stock;
    stock.setName(name);
    stock.setIsDefault(isDefault);
    stock.setIsHidden(hidden);
    stock.setManagerID(managerID);
    EXPECT_EQ(connector().insert(stock), 1);
    return stock.id();
}

qint64 ProductProject::addEmployee(const QString &name)
{
    Manager employee;
    employee.setName(name);
    EXPECT_EQ(connector().insert(employee), 1);
    return employee.id();
}

qint64 ProductProject::addStockRow(qint64 stockID, qint64 productID, double amount, double reserved)
{
    StockRow row;
    row.setStockID(stockID);
    row.setProductID(productID);
    row.setAmount(amount);
    row.setAmountReserved(reserved);
    EXPECT_EQ(connector().insert(row), 1);
    return row.id();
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
