#include "Connector.h"

#include "Bundle.h"
#include "KeyValue.h"
#include "MappingList.h"
#include "ProjectList.h"
#include "PropertyList.h"
#include "RecordReader.h"
#include "RecordWriter.h"
#include "SqlValues.h"
#include "StatementText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

const QString probeStatement = QStringLiteral("SELECT * FROM params WHERE id=1");
const QString tableStatement = QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?");

DatabaseHandle openHandle(const QString &path, int flags, int *result)
{
    sqlite3 *raw = nullptr;
    *result = sqlite3_open_v2(path.toUtf8().constData(), &raw, flags, nullptr);
    // SQLite may hand back a connection even when opening failed; it is closed here.
    DatabaseHandle handle(raw);
    if (*result != SQLITE_OK)
        handle.reset();
    return handle;
}

constexpr int defaultOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

// Every connection waits for another's lock instead of failing at once. The project keeps its
// rollback journal (one file between writes); EXTRA also syncs the folder after the journal
// is removed, so a document whose COMMIT returned survives a power loss.
void configure(sqlite3 *db, int busyTimeout)
{
    sqlite3_busy_timeout(db, busyTimeout);
    const int result = sqlite3_exec(db, "PRAGMA synchronous=EXTRA", nullptr, nullptr, nullptr);
    SqlValues::check(result, SQLITE_OK, db, "synchronous");
}

} // namespace

Connector::Connector() = default;

Connector::~Connector()
{
    close();
    clearErrorMessage();
}

Connector &Connector::sharedInstance()
{
    static Connector instance;
    return instance;
}

void Connector::setDb(sqlite3 *db)
{
    m_transactions.rollBackAll();
    m_statements.clear();
    m_db.reset(db);
}

void Connector::setBusyTimeout(int milliseconds)
{
    m_busyTimeout = milliseconds;
    if (m_db)
        sqlite3_busy_timeout(m_db.get(), milliseconds);
}

void Connector::adopt(DatabaseHandle handle)
{
    m_statements.clear();
    m_db = std::move(handle);
    if (m_db)
        configure(m_db.get(), m_busyTimeout);
}

void Connector::setMappingDictionaries(const QMap<QString, QVariantMap> &lists)
{
    m_mappingDictionaries = lists;
    m_parsedMappings.clear();
    m_columns.clear();
}

std::shared_ptr<const RecordColumns> Connector::columns(const QMetaObject &recordClass, const QString &name)
{
    const QPair<const QMetaObject *, QString> key(&recordClass, name);
    const auto cached = m_columns.constFind(key);
    if (cached != m_columns.constEnd())
        return *cached;
    const std::shared_ptr<const MappingList> mapping = mappingList(name);
    if (!mapping)
        return nullptr;
    auto resolved = std::make_shared<const RecordColumns>(recordClass, *mapping);
    m_columns.insert(key, resolved);
    return resolved;
}

StatementCache::Lease Connector::statement(const QString &text)
{
    return m_statements.acquire(m_db.get(), text);
}

std::shared_ptr<const MappingList> Connector::mappingList(const QString &name)
{
    const auto cached = m_parsedMappings.constFind(name);
    if (cached != m_parsedMappings.constEnd())
        return *cached;
    std::optional<MappingList> parsed = MappingList::parse(getMapping(name));
    if (!parsed)
        return nullptr;
    parsed->statements = {StatementText::insert(*parsed), StatementText::update(*parsed),
                          StatementText::selectById(parsed->table), StatementText::deleteById(parsed->table)};
    auto shared = std::make_shared<const MappingList>(std::move(*parsed));
    m_parsedMappings.insert(name, shared);
    return shared;
}

std::optional<QVariantMap> Connector::getMapping(const QString &name)
{
    const auto cached = m_mappingDictionaries.constFind(name);
    if (cached != m_mappingDictionaries.constEnd())
        return *cached;
    std::optional<QVariantMap> list = getMetaDataForObjectOfType(name);
    if (list)
        m_mappingDictionaries.insert(name, *list);
    return list;
}

std::optional<QVariantMap> Connector::getMetaDataForObjectOfType(const QString &name)
{
    const QString path = Bundle::pathForResource(name, QStringLiteral("plist"));
    if (path.isEmpty())
        return std::nullopt;
    const QVariant list = PropertyList::readFile(path);
    if (list.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    return list.toMap();
}

bool Connector::checkDB(const QString &path)
{
    if (!dbFileExists(path))
        return false;
    close();
    int result = SQLITE_OK;
    adopt(openHandle(path, defaultOpenFlags, &result));
    if (!SqlValues::check(result, SQLITE_OK, nullptr, "open"))
        return false;
    runOpeningStatements();
    return true;
}

void Connector::runOpeningStatements()
{
    for (const QString &text : std::as_const(m_openingStatements)) {
        const int result = sqlite3_exec(m_db.get(), text.toUtf8().constData(), nullptr, nullptr, nullptr);
        SqlValues::check(result, SQLITE_OK, m_db.get(), "opening statement");
    }
}

bool Connector::dbFileExists(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        m_error = QStringLiteral("DB doesn't exist");
        return false;
    }
    return dbFileHasCorrectFormat(path);
}

bool Connector::dbFileHasCorrectFormat(const QString &path)
{
    // Without the create flag, so probing a missing path never creates a file; not read-only,
    // so the journal a crash left in the middle of a write is rolled back instead of making
    // the project look malformed.
    int result = SQLITE_OK;
    const DatabaseHandle probe = openHandle(path, SQLITE_OPEN_READWRITE, &result);
    if (!probe) {
        m_error = QStringLiteral("Can't open DB from path: ") + path;
        return false;
    }
    sqlite3_busy_timeout(probe.get(), m_busyTimeout);
    const StatementHandle statement = prepareSQLStatement(probeStatement, probe.get());
    if (statement && SqlValues::check(sqlite3_step(statement.get()), SQLITE_ROW, probe.get(), "probe") &&
        holdsRequiredTables(probe.get())) {
        m_version = SqlValues::columnId(statement.get(), 0);
        return true;
    }
    m_error = QStringLiteral("DB has incorrect format");
    return false;
}

bool Connector::holdsRequiredTables(sqlite3 *db)
{
    const StatementHandle statement = prepareSQLStatement(tableStatement, db);
    if (!statement)
        return false;
    for (const QString &table : std::as_const(m_requiredTables)) {
        sqlite3_reset(statement.get());
        if (!SqlValues::bindValue(statement.get(), 1, table) || sqlite3_step(statement.get()) != SQLITE_ROW)
            return false;
    }
    return true;
}

QString Connector::getError() const
{
    return m_error;
}

StatementHandle Connector::prepareSQLStatement(const QString &text, sqlite3 *db)
{
    return db ? StatementCache::prepare(db, text) : nullptr;
}

bool Connector::createDBWithPath(const QString &path)
{
    close();
    int result = SQLITE_OK;
    adopt(openHandle(path, defaultOpenFlags, &result));
    if (m_db)
        return true;
    m_error = QStringLiteral("Can't create DB from path: ") + path;
    return false;
}

void Connector::close()
{
    // Closing ends an open transaction without storing it.
    m_transactions.rollBackAll();
    m_statements.clear();
    m_db.reset();
}

bool Connector::removeProjectFile(const QString &path)
{
    // The file goes first: a journal removed beside a file that stays would leave it torn.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return false;
    return removeJournals(path);
}

bool Connector::removeJournals(const QString &path)
{
    bool allGone = true;
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        const QString companion = path + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            allGone = QFile::remove(companion) && allGone;
    }
    return allGone;
}

QString Connector::writeFailureText() const
{
    return QCoreApplication::translate("Connector", "The project file is busy or cannot be written: ") +
           m_serviceFailure;
}

sqlite3 *Connector::getDB() const
{
    return m_db.get();
}

bool Connector::execService(const QString &text)
{
    if (!m_db)
        return false;
    forgetEndedTransaction();
    const QString command = text.trimmed().toUpper();
    if (command == QLatin1String("BEGIN"))
        return beginLevel();
    if (command == QLatin1String("COMMIT") && m_transactions.depth() > 0)
        return commitLevel();
    if (command == QLatin1String("ROLLBACK") && m_transactions.depth() > 0)
        return rollBackLevel();
    return runService(text);
}

int Connector::transactionDepth() const
{
    if (!m_db || sqlite3_get_autocommit(m_db.get()))
        return 0;
    return m_transactions.depth();
}

bool Connector::runService(const QString &text)
{
    const int result = sqlite3_exec(m_db.get(), text.toUtf8().constData(), nullptr, nullptr, &m_errMsg);
    const bool ok = SqlValues::check(result, SQLITE_OK, m_db.get(), "service statement");
    if (!ok)
        m_serviceFailure = QString::fromUtf8(m_errMsg ? m_errMsg : sqlite3_errstr(result));
    clearErrorMessage();
    return ok;
}

bool Connector::beginLevel()
{
    const int level = m_transactions.depth() + 1;
    // The outermost level takes the write lock at once: a writer that reads first then waits
    // under the busy timeout here instead of failing later when it starts to write.
    const QString text = level == 1 ? QStringLiteral("BEGIN IMMEDIATE")
                                    : QStringLiteral("SAVEPOINT ") + TransactionLevels::savepointName(level);
    if (!runService(text))
        return false;
    m_transactions.open();
    return true;
}

bool Connector::commitLevel()
{
    const int level = m_transactions.depth();
    if (level > 1) {
        if (!runService(QStringLiteral("RELEASE ") + TransactionLevels::savepointName(level)))
            return false;
        m_transactions.release();
        return true;
    }
    if (runService(QStringLiteral("COMMIT"))) {
        m_transactions.commitAll();
        return true;
    }
    // A COMMIT that fails leaves nothing half stored.
    if (!sqlite3_get_autocommit(m_db.get()))
        runService(QStringLiteral("ROLLBACK"));
    m_transactions.rollBackAll();
    return false;
}

bool Connector::rollBackLevel()
{
    const int level = m_transactions.depth();
    if (level == 1) {
        const bool ok = runService(QStringLiteral("ROLLBACK"));
        m_transactions.rollBackAll();
        return ok;
    }
    const QString name = TransactionLevels::savepointName(level);
    const bool ok =
        runService(QStringLiteral("ROLLBACK TO ") + name) && runService(QStringLiteral("RELEASE ") + name);
    m_transactions.rollBackInnermost();
    return ok;
}

void Connector::forgetEndedTransaction()
{
    // SQLite ends a transaction by itself on some errors; the levels and ids follow it.
    if (m_transactions.depth() > 0 && sqlite3_get_autocommit(m_db.get()))
        m_transactions.rollBackAll();
}

bool Connector::setDB()
{
    const std::optional<QString> path = ProjectList::defaultPath();
    return path && checkDB(*path);
}

bool Connector::ensureOpen()
{
    return m_db || setDB();
}

void Connector::clearErrorMessage()
{
    if (m_errMsg) {
        sqlite3_free(m_errMsg);
        m_errMsg = nullptr;
    }
}

bool Connector::createTableForObject(const QMetaObject &recordClass)
{
    if (!ensureOpen())
        return false;
    const std::optional<QVariantMap> list = getMapping(KeyValue::plainClassName(recordClass));
    return list && createTableFromDictionary(*list);
}

bool Connector::createTableFromDictionary(const QVariantMap &list)
{
    const std::optional<MappingList> mapping = MappingList::parse(list);
    const std::optional<QString> text = mapping ? StatementText::createTable(*mapping) : std::nullopt;
    const StatementHandle statement = text ? prepareSQLStatement(*text, m_db.get()) : nullptr;
    return statement &&
           SqlValues::check(sqlite3_step(statement.get()), SQLITE_DONE, m_db.get(), "create table");
}

std::unique_ptr<QObject> Connector::get(const QMetaObject &recordClass, qint64 id)
{
    if (!ensureOpen())
        return nullptr;
    return getObjectFromName(recordClass, KeyValue::plainClassName(recordClass), id);
}

std::unique_ptr<QObject> Connector::getObjectFromName(const QMetaObject &recordClass, const QString &name,
                                                      qint64 id)
{
    if (!ensureOpen())
        return nullptr;
    return RecordReader(*this, m_relationDepth).readById(recordClass, name, id);
}

int Connector::insert(QObject &record, const QString &name)
{
    if (!ensureOpen())
        return 0;
    return RecordWriter(*this, m_transactions).insert(record, name);
}

int Connector::update(QObject &record, const QString &name)
{
    if (!ensureOpen())
        return 0;
    return RecordWriter(*this, m_transactions).update(record, name);
}

int Connector::deleteRecord(QObject &record)
{
    // A record that was never stored is refused before any project is opened.
    if (KeyValue::value(record, QStringLiteral("id")).toLongLong() == 0 || !ensureOpen())
        return 0;
    return RecordWriter(*this, m_transactions).remove(record);
}

Connector::Records Connector::freeSQL(const QMetaObject &recordClass, const std::optional<QString> &sql,
                                      const QVariantList &params, bool absoluteFree)
{
    if (!ensureOpen())
        return {};
    return freeSQLWithName(recordClass, KeyValue::plainClassName(recordClass), sql, params, absoluteFree);
}

Connector::Records Connector::freeSQLWithName(const QMetaObject &recordClass, const QString &name,
                                              const std::optional<QString> &sql, const QVariantList &params,
                                              bool absoluteFree)
{
    return RecordReader(*this, m_relationDepth).select(recordClass, name, sql, params, absoluteFree);
}

int Connector::updateFields(QObject &record, const QStringList &properties)
{
    if (!ensureOpen())
        return 0;
    return RecordWriter(*this, m_transactions).updateFields(record, properties);
}

bool Connector::selectRows(const QString &sql, const QVariantList &params,
                           const std::function<void(const SqlRow &)> &onRow)
{
    if (!ensureOpen())
        return false;
    const StatementCache::Lease statement = this->statement(sql);
    if (!statement)
        return false;
    for (qsizetype i = 0; i < params.size(); ++i) {
        if (!SqlValues::bindValue(statement.get(), static_cast<int>(i + 1), params.at(i)))
            return false;
    }
    const SqlRow row(statement.get());
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
        onRow(row);
    return SqlValues::check(result, SQLITE_DONE, m_db.get(), "select rows");
}

Connector::Records Connector::freeSQLRowsOnly(const QMetaObject &recordClass,
                                              const std::optional<QString> &sql, const QVariantList &params)
{
    if (!ensureOpen())
        return {};
    return RecordReader(*this, m_relationDepth)
        .select(recordClass, KeyValue::plainClassName(recordClass), sql, params, false, false);
}
