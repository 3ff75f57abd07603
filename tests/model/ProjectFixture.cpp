#include "ProjectFixture.h"

#include "TestProject.h"

#include <sqlite3.h>

void ProjectFixture::SetUp()
{
    m_path = TestProject::freshPath();
    ASSERT_TRUE(m_connector.createDBWithPath(m_path)) << m_connector.getError().toStdString();
}

void ProjectFixture::TearDown()
{
    m_connector.close();
}

void ProjectFixture::createTables(const QList<const QMetaObject *> &recordClasses)
{
    ASSERT_TRUE(TestProject::createTables(m_connector, recordClasses))
        << m_connector.getError().toStdString();
}

QStringList ProjectFixture::columnsOf(const QString &table)
{
    QStringList columns;
    sqlite3_stmt *statement = nullptr;
    const QByteArray sql = QStringLiteral("PRAGMA table_info(%1)").arg(table).toUtf8();
    if (sqlite3_prepare_v2(m_connector.db(), sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
        return columns;
    while (sqlite3_step(statement) == SQLITE_ROW)
        columns << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)));
    sqlite3_finalize(statement);
    return columns;
}

QVariant ProjectFixture::scalar(const QString &sql)
{
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    QVariant value;
    if (sqlite3_prepare_v2(m_connector.db(), text.constData(), -1, &statement, nullptr) != SQLITE_OK)
        return value;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        if (sqlite3_column_type(statement, 0) == SQLITE_TEXT)
            value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        else
            value = static_cast<qint64>(sqlite3_column_int64(statement, 0));
    }
    sqlite3_finalize(statement);
    return value;
}
