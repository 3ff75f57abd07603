#include "DeleteBasis.h"
#include "Expend.h"
#include "PostingFixture.h"
#include "StoredRecords.h"

#include <StatementPlans.h>

#include <functional>

using NewRecordNumber = PostingFixture;

// Every catalog record a document, a row or stock names: another program deletes the newest one
// while a column still names its number (in a file of any version: the names are plain SQL rows),
// and the record the program stores next takes a number above it. The number is read from the
// indexes' ends: no insert walks a table that grows with the documents.
TEST_F(NewRecordNumber, ANewCatalogRecordTakesNoNumberStillNamed)
{
    const struct
    {
        const char *table;
        const char *namedIn; // "table.column"
        std::function<qint64()> add;
    } cases[] = {
        {"stock", "product_doc.stock_from_id", [this] { return addStock("Store"); }},
        {"stock", "product_doc.stock_to_id", [this] { return addStock("Store"); }},
        {"stock", "stock_row.stock_id", [this] { return addStock("Store"); }},
        {"stock", "stock_history.stock_id", [this] { return addStock("Store"); }},
        {"product", "product_doc_row.product_id", [this] { return addProduct("Gears"); }},
        {"product", "stock_row.product_id", [this] { return addProduct("Gears"); }},
        {"product", "stock_history.product_id", [this] { return addProduct("Gears"); }},
        {"contragent", "product_doc.contragent_id", [this] { return addContragent("Acme"); }},
        {"contragent", "money_doc.contragent_id", [this] { return addContragent("Acme"); }},
        {"contragent", "property_doc.contragent_id", [this] { return addContragent("Acme"); }},
        {"manager", "product_doc.manager_id", [this] { return addEmployee("Ivan"); }},
        {"manager", "money_doc.manager_id", [this] { return addEmployee("Ivan"); }},
        {"manager", "money_doc.employee_id", [this] { return addEmployee("Ivan"); }},
        {"manager", "property_doc.manager_id", [this] { return addEmployee("Ivan"); }},
        {"account", "money_doc.account_from_id", [this] { return addAccount("Bank"); }},
        {"account", "money_doc.account_to_id", [this] { return addAccount("Bank"); }},
        {"expend", "money_doc.expend_id", [this] { return storedNamed<Expend>(connector, "Rent"); }},
        {"property", "property_doc.property_id", [this] { return addAsset("Van", 100); }},
        {"delete_basis", "property_doc.delete_basis_id",
         [this] { return storedNamed<DeleteBasis>(connector, "Theft"); }},
    };
    const StatementPlans plans(connector.getDB());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.namedIn);
        const QStringList named = QString::fromLatin1(c.namedIn).split('.');
        const qint64 gone = c.add();
        ASSERT_NE(gone, 0);
        execSql(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(named.first(), named.last()).arg(gone));
        // As another program does: the record goes, what names it stays.
        execSql(QString("DELETE FROM %1 WHERE id=%2").arg(QString::fromLatin1(c.table)).arg(gone));
        const qint64 added = c.add();
        EXPECT_GT(added, gone);
        execSql(QString("DELETE FROM %1").arg(named.first()));
    }
    EXPECT_EQ(plans.fullScans(), QStringList()) << plans.printed().toStdString();
}
