#include "ConnectorFixture.h"

#include "Bundle.h"
#include "TestEnvironment.h"
#include "TestRecords.h"

#include <sqlite3.h>

namespace {

int recordStatement(unsigned, void *context, void *statement, void *)
{
    static_cast<QStringList *>(context)->append(
        QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement))));
    return 0;
}

} // namespace

void ConnectorFixture::SetUp()
{
    m_folder = TestEnvironment::freshFolder();
    Bundle::setRoot(QStringLiteral(":/tests"));
}

void ConnectorFixture::TearDown()
{
    m_connector.close();
    Bundle::setRoot(QStringLiteral(":/"));
}

void ConnectorFixture::openProject()
{
    using namespace rowgatetest;
    ASSERT_TRUE(m_connector.createDBWithPath(path(QStringLiteral("project.pdb"))));
    for (const QMetaObject *recordClass :
         {&Params::staticMetaObject, &Warehouse::staticMetaObject, &Item::staticMetaObject,
          &ItemRow::staticMetaObject, &Node::staticMetaObject, &Typed::staticMetaObject})
        ASSERT_TRUE(m_connector.createTableForObject(*recordClass));
    Params params;
    params.m_name = QStringLiteral("Project");
    ASSERT_EQ(m_connector.insert(params), 1);
}

void ConnectorFixture::recordStatements()
{
    m_statements.clear();
    sqlite3_trace_v2(m_connector.getDB(), SQLITE_TRACE_STMT, recordStatement, &m_statements);
}

void ConnectorFixture::exec(const QString &sql)
{
    char *message = nullptr;
    ASSERT_EQ(sqlite3_exec(m_connector.getDB(), sql.toUtf8().constData(), nullptr, nullptr, &message),
              SQLITE_OK)
        << message;
}

QVariant ConnectorFixture::scalar(const QString &sql)
{
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(m_connector.getDB(), sql.toUtf8().constData(), -1, &raw, nullptr) != SQLITE_OK)
        return {};
    const StatementHandle statement(raw);
    if (sqlite3_step(raw) != SQLITE_ROW)
        return {};
    switch (sqlite3_column_type(raw, 0)) {
    case SQLITE_INTEGER:
        return static_cast<qint64>(sqlite3_column_int64(raw, 0));
    case SQLITE_FLOAT:
        return sqlite3_column_double(raw, 0);
    case SQLITE_NULL:
        return {};
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(raw, 0)));
    }
}

QString ConnectorFixture::path(const QString &fileName) const
{
    return m_folder + QLatin1Char('/') + fileName;
}
