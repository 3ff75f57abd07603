#include "MappedFields.h"
#include "MoneyDocument.h"
#include "ProductDocument.h"
#include "ProductDocumentRow.h"
#include "ProjectSeed.h"
#include "PropertyDocument.h"
#include "TestPrinting.h"
#include "TestProject.h"

#include "Connector.h"
#include "KeyValue.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace MappedFields;

namespace {

// A project file whose table lacks one mapped column (an older file, or one another program
// changed: "ALTER TABLE contragent DROP COLUMN discount") is read with every other value from its
// own column; no value lands in another property.
class MissingColumn : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_connector.createDBWithPath(TestProject::freshPath()));
        ASSERT_TRUE(TestProject::createTables(m_connector, classes()));
    }
    void TearDown() override { m_connector.close(); }

    static QList<const QMetaObject *> classes()
    {
        return ProjectSeed::tableClasses(
            {&ProductDocument::staticMetaObject, &MoneyDocument::staticMetaObject,
             &ProductDocumentRow::staticMetaObject, &PropertyDocument::staticMetaObject});
    }

    void exec(const QString &sql)
    {
        char *message = nullptr;
        EXPECT_EQ(sqlite3_exec(m_connector.db(), sql.toUtf8().constData(), nullptr, nullptr, &message),
                  SQLITE_OK)
            << message;
        sqlite3_free(message);
    }

    // The stored record read back while its table lacks the field's column.
    void expectReadWithout(const QMetaObject &recordClass, qint64 id, const Fields &fields, int missing)
    {
        const Field &dropped = fields[missing];
        SCOPED_TRACE(dropped.column.toStdString() + " dropped");
        exec(QStringLiteral("SAVEPOINT dropped"));
        exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                 .arg(tableOf(m_connector, recordClass), dropped.column));
        const std::unique_ptr<QObject> read = m_connector.get(recordClass, id);
        exec(QStringLiteral("ROLLBACK TO dropped; RELEASE dropped"));
        ASSERT_NE(read, nullptr);
        for (int i = 0; i < fields.size(); ++i) {
            const QVariant value = KeyValue::value(*read, fields[i].property);
            if (i != missing) {
                EXPECT_TRUE(sameValue(value, valueFor(fields[i].type, i, 1)))
                    << fields[i].property.toStdString() << " reads " << value.toString().toStdString();
            }
        }
        // The missing one keeps what the record is made with (or works out from the others):
        // never the value of another column of its type.
        const QVariant value = KeyValue::value(*read, dropped.property);
        for (int i = 0; i < fields.size(); ++i) {
            if (i != missing && fields[i].type == dropped.type && dropped.type != QLatin1String("BOOL")) {
                EXPECT_FALSE(sameValue(value, valueFor(fields[i].type, i, 1)))
                    << dropped.property.toStdString() << " reads " << fields[i].column.toStdString();
            }
        }
    }

    Connector m_connector;
};

} // namespace

TEST_F(MissingColumn, EveryOtherValueOfEveryTableIsReadFromItsOwnColumn)
{
    for (const QMetaObject *recordClass : classes()) {
        SCOPED_TRACE(recordClass->className());
        const Fields fields = MappedFields::of(m_connector, *recordClass);
        std::unique_ptr<QObject> record(KeyValue::newInstance(*recordClass));
        ASSERT_TRUE(fill(*record, fields, 1));
        ASSERT_EQ(m_connector.insert(*record), 1);
        const qint64 id = KeyValue::value(*record, QStringLiteral("id")).toLongLong();
        for (int missing = 0; missing < fields.size(); ++missing)
            expectReadWithout(*recordClass, id, fields, missing);
    }
}
