#include "Connector.h"

#include "Bundle.h"
#include "FieldUpdate.h"
#include "KeyValue.h"
#include "MappingList.h"
#include "ProjectList.h"
#include "PropertyList.h"
#include "RecordColumns.h"
#include "RecordReader.h"
#include "RecordWriter.h"
#include "SqlValues.h"
#include "StatementText.h"
#include "SystemCause.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>

namespace {

constexpr int defaultOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

// A text whose every "CREATE <kind> IF NOT EXISTS <name>" names something the file holds does
// nothing: one read of the schema's names costs less than compiling the texts, and takes no
// lock when all are there.
QStringList withoutExistingSchema(sqlite3 *db, const QStringList &statements)
{
    if (statements.isEmpty())
        return {};
    static const QRegularExpression creates(
        QStringLiteral("CREATE (INDEX|TABLE|TRIGGER|VIEW) IF NOT EXISTS (\\w+)"));
    const StatementHandle names =
        StatementCache::prepare(db, QStringLiteral("SELECT type, name FROM sqlite_master"));
    QSet<QString> held;
    while (names && sqlite3_step(names.get()) == SQLITE_ROW)
        held.insert(SqlValues::columnText(names.get(), 0).toUpper() + QLatin1Char(' ') +
                    SqlValues::columnText(names.get(), 1));
    QStringList pending;
    for (const QString &text : statements) {
        bool createsAny = false;
        bool allHeld = true;
        for (QRegularExpressionMatchIterator it = creates.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch made = it.next();
            createsAny = true;
            allHeld = allHeld && held.contains(made.captured(1) + QLatin1Char(' ') + made.captured(2));
        }
        if (!createsAny || !allHeld)
            pending.append(text);
    }
    return pending;
}

// Every connection waits for another's lock instead of failing at once. The project keeps its
// rollback journal (one file between writes); EXTRA also syncs the folder after the journal
// is removed, so a document whose COMMIT returned survives a power loss.
void configure(sqlite3 *db, int busyTimeout)
{
    sqlite3_busy_timeout(db, busyTimeout);
    const int result = sqlite3_exec(db, "PRAGMA synchronous=EXTRA", nullptr, nullptr, nullptr);
    SqlValues::check(result, SQLITE_OK, db, "synchronous");
}

// Failures of the file rather than of a statement's text: a prepare that fails with one of
// them is a failed read or write, not a program error.
bool isFileFailure(int result)
{
    switch (result & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

QString text(const char *source)
{
    return QCoreApplication::translate("Connector", source);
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
    replaceConnection(DatabaseHandle(db));
}

void Connector::setBusyTimeout(int milliseconds)
{
    m_busyTimeout = milliseconds;
    if (m_db)
        sqlite3_busy_timeout(m_db.get(), milliseconds);
}

// The one place the connection changes: what belonged to the one before (its transaction,
// statements, failures and the check of its file) goes with it.
void Connector::replaceConnection(DatabaseHandle handle)
{
    leaveReadSnapshot();
    m_integrity.stop();
    m_transactions.rollBackAll();
    m_statements.clear();
    m_db = std::move(handle);
    m_failure = {};
}

void Connector::adopt(DatabaseHandle handle)
{
    replaceConnection(std::move(handle));
    if (m_db)
        configure(m_db.get(), m_busyTimeout);
}

void Connector::setMappingDictionaries(const QMap<QString, QVariantMap> &lists)
{
    m_mappingDictionaries = lists;
    m_parsedMappings.clear();
    m_columns.clear();
    m_fieldUpdates.clear();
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

std::shared_ptr<const FieldUpdate> Connector::fieldUpdate(const QString &name, const QStringList &properties)
{
    const QPair<QString, QStringList> key(name, properties);
    const auto cached = m_fieldUpdates.constFind(key);
    if (cached != m_fieldUpdates.constEnd())
        return *cached;
    const std::shared_ptr<const MappingList> mapping = mappingList(name);
    std::optional<FieldUpdate> made = mapping ? FieldUpdate::make(*mapping, properties) : std::nullopt;
    if (!made)
        return nullptr;
    auto shared = std::make_shared<const FieldUpdate>(std::move(*made));
    m_fieldUpdates.insert(key, shared);
    return shared;
}

StatementCache::Lease Connector::statement(const QString &text)
{
    StatementCache::Lease lease = m_statements.acquire(m_db.get(), text);
    if (lease || !m_db)
        return lease;
    const int code = sqlite3_extended_errcode(m_db.get());
    if (isFileFailure(code) ||
        FailureState::isMissingSchema(code, QString::fromUtf8(sqlite3_errmsg(m_db.get()))))
        noteFailure(code);
    return lease;
}

int Connector::step(sqlite3_stmt *statement)
{
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        SqlValues::check(result, SQLITE_DONE, m_db.get(), "step");
        noteFailure(result);
    }
    return result;
}

void Connector::noteFailure(int result)
{
    const int extended = m_db ? sqlite3_extended_errcode(m_db.get()) : result;
    m_failure.note((extended & 0xff) == (result & 0xff) ? extended : result,
                   QString::fromUtf8(m_db ? sqlite3_errmsg(m_db.get()) : sqlite3_errstr(result)),
                   lastSystemError());
}

// SQLite reads errno only after the failure has passed other system calls; the file's own note of
// its last failed call (a write past the size limit: EFBIG) is kept.
int Connector::lastSystemError() const
{
    if (!m_db)
        return 0;
    int error = sqlite3_system_errno(m_db.get());
    if (error == 0)
        sqlite3_file_control(m_db.get(), "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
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
    ProjectProbe::Result probed = prober().open(path);
    // The handle that passed the probe is the one kept: the file is opened once.
    if (!took(probed))
        return false;
    close();
    adopt(std::move(probed.handle));
    startIntegrityCheck();
    return true;
}

ProjectProbe Connector::prober() const
{
    return ProjectProbe(m_requiredTables, m_busyTimeout);
}

// The probe's verdict as the connector's error text and version.
bool Connector::took(const ProjectProbe::Result &probed)
{
    if (!probed.handle) {
        m_error = probed.error;
        return false;
    }
    m_version = probed.version;
    return true;
}

IntegrityCheck::Verdict Connector::checkFile(const QString &path, int busyTimeout,
                                             const StopSignal &stop) const
{
    return IntegrityCheck::run(path, busyTimeout, stop);
}

// A damaged page passes the format probe and makes later reads stop short, a damaged index
// hides rows; both are found here once, before anything is written to the file.
void Connector::startIntegrityCheck()
{
    const QString path = QString::fromUtf8(sqlite3_db_filename(m_db.get(), "main"));
    m_integrity.start([this, path, busyTimeout = m_busyTimeout](const StopSignal &stop) {
        return checkFile(path, busyTimeout, stop);
    });
}

bool Connector::checkPendingIntegrity()
{
    // A write whose file was closed or replaced while it waited is aimed at no open file.
    return m_integrity.wait() && !writesRefused();
}

void Connector::takeFinishedIntegrityCheck()
{
    m_integrity.takeFinished();
}

// A file kept unwritten is said once, and the opening statements run only on a sound one. A
// check that could not run is no verdict: the file stays unwritten rather than pass for sound.
void Connector::takeIntegrityVerdict(const IntegrityCheck::Verdict &verdict)
{
    const bool known = writesRefused();
    if (verdict.outcome == IntegrityCheck::Verdict::Outcome::Damaged)
        m_failure.markDamaged();
    else if (verdict.outcome == IntegrityCheck::Verdict::Outcome::Failed)
        m_failure.markUnchecked();
    if (writesRefused() && !known && m_reporter)
        m_reporter(writeFailureText());
    if (verdict.outcome == IntegrityCheck::Verdict::Outcome::Sound && !writesRefused())
        runOpeningStatements();
}

void Connector::runOpeningStatements()
{
    sqlite3 *db = m_db.get();
    // Inside a transaction of the caller's they would commit it with their own.
    if (!sqlite3_get_autocommit(db))
        return;
    const QStringList pending = withoutExistingSchema(db, m_openingStatements);
    if (pending.isEmpty())
        return;
    const auto run = [db](const QByteArray &text) {
        return SqlValues::check(sqlite3_exec(db, text.constData(), nullptr, nullptr, nullptr), SQLITE_OK, db,
                                "opening statement");
    };
    // One transaction: the file is locked and its header read once, not once per statement.
    run("BEGIN");
    for (const QString &text : pending)
        run(text.toUtf8());
    // No transaction is left open behind the program's back.
    if (!sqlite3_get_autocommit(db) && !run("COMMIT") && !sqlite3_get_autocommit(db))
        run("ROLLBACK");
}

bool Connector::dbFileExists(const QString &path)
{
    return took(prober().open(path));
}

bool Connector::dbFileHasCorrectFormat(const QString &path)
{
    return took(prober().probe(path));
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
    adopt(openDatabase(path, defaultOpenFlags, &result));
    if (m_db)
        return true;
    m_error = QStringLiteral("Can't create DB from path: ") + path;
    return false;
}

void Connector::close()
{
    // Closing ends an open transaction without storing it.
    replaceConnection(nullptr);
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
    // Damage a read finds later is said as damage.
    if (m_failure.unchecked() && !m_failure.damaged())
        return text("The project file could not be checked; it is read-only until it is opened again");
    return failureText(text("The project file cannot be written"));
}

QString Connector::readFailureText() const
{
    return failureText(text("The project file cannot be read"));
}

QString Connector::failureText(const QString &otherwise) const
{
    if (m_failure.damaged())
        return text("The project file is damaged");
    if (!m_failure.refusal().isEmpty())
        return m_failure.refusal();
    const QString path = m_db ? QString::fromUtf8(sqlite3_db_filename(m_db.get(), "main")) : QString();
    if (!path.isEmpty() && (m_failure.code() == SQLITE_READONLY_DBMOVED || !QFileInfo::exists(path)))
        return text("The project file is no longer at %1").arg(path);
    const int primary = m_failure.code() & 0xff;
    if (primary == SQLITE_READONLY || (m_db && sqlite3_db_readonly(m_db.get(), "main") == 1))
        return text("The project file is read-only");
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return text("The project file is busy");
    if (m_failure.missesSchema())
        return text("The project file is damaged or unfamiliar") + QStringLiteral(": ") + m_failure.message();
    if (m_failure.code() == 0 || m_failure.message().isEmpty())
        return otherwise;
    // The system's cause in the words the export and the printout use, not "disk I/O error".
    const QString cause = SystemCause::wordsFor(m_failure.systemError());
    return otherwise + QStringLiteral(": ") + (cause.isEmpty() ? m_failure.message() : cause);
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
    // Any other statement may write: it must not end with the snapshot's ROLLBACK.
    leaveReadSnapshot();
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
    if (!ok) {
        noteFailure(result);
        m_failure.noteService(QString::fromUtf8(m_errMsg ? m_errMsg : sqlite3_errstr(result)));
    }
    clearErrorMessage();
    return ok;
}

bool Connector::beginLevel()
{
    const int level = m_transactions.depth() + 1;
    if (level == 1)
        leaveReadSnapshot();
    const bool checked = checkPendingIntegrity();
    // A write made while this one waited for the verdict failed on its own account.
    if (level == 1)
        m_failure.startWrite();
    if (!checked) {
        m_failure.noteService(writeFailureText());
        return false;
    }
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

quint64 Connector::beginReadSnapshot()
{
    // Inside a transaction every read sees one state already. A deferred BEGIN locks nothing
    // until the first read, and then only for reading.
    if (!m_db || !sqlite3_get_autocommit(m_db.get()) ||
        sqlite3_exec(m_db.get(), "BEGIN DEFERRED", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 0;
    m_openSnapshot = ++m_snapshotSerial;
    return m_openSnapshot;
}

void Connector::endReadSnapshot(quint64 serial)
{
    if (serial == 0 || serial != m_openSnapshot)
        return;
    m_openSnapshot = 0;
    // A write leaves the snapshot before it begins, so there is nothing to store; ROLLBACK could
    // store nothing even if there were, and a writer's own transaction is never ended here.
    if (m_db && !sqlite3_get_autocommit(m_db.get()) && m_transactions.depth() == 0)
        sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

// A read transaction cannot take the write lock without risking a deadlock with another
// writer, so a write of this connection ends the snapshot first; its guard learns of it.
void Connector::leaveReadSnapshot()
{
    if (m_openSnapshot == 0)
        return;
    endReadSnapshot(m_openSnapshot);
    ++m_snapshotBreaks;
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

bool Connector::refusesWrites()
{
    // A write outside a transaction would otherwise join the read snapshot.
    leaveReadSnapshot();
    return !ensureOpen() || !checkPendingIntegrity();
}

// A read that fails gives nothing rather than part of what is stored, and is reported; the
// related records a read loads belong to it.
template <class Read> auto Connector::reading(Read read) -> decltype(read())
{
    if (m_relationDepth > 0)
        return read();
    m_failure.startRead();
    auto result = read();
    if (!m_failure.finishRead())
        return result;
    ++m_readFailures;
    if (m_reporter)
        m_reporter(readFailureText());
    return decltype(read())();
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
    return getObjectFromName(recordClass, KeyValue::plainClassName(recordClass), id);
}

std::unique_ptr<QObject> Connector::getObjectFromName(const QMetaObject &recordClass, const QString &name,
                                                      qint64 id)
{
    if (!ensureOpen())
        return nullptr;
    return reading([&] { return RecordReader(*this, m_relationDepth).readById(recordClass, name, id); });
}

int Connector::insert(QObject &record, const QString &name)
{
    if (refusesWrites())
        return 0;
    return RecordWriter(*this, m_transactions).insert(record, name);
}

int Connector::update(QObject &record, const QString &name)
{
    if (refusesWrites())
        return 0;
    return RecordWriter(*this, m_transactions).update(record, name);
}

int Connector::deleteRecord(QObject &record)
{
    // A record that was never stored is refused before any project is opened.
    if (KeyValue::value(record, QStringLiteral("id")).toLongLong() == 0 || refusesWrites())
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
    return reading([&] {
        return RecordReader(*this, m_relationDepth).select(recordClass, name, sql, params, absoluteFree);
    });
}

int Connector::updateFields(QObject &record, const QStringList &properties)
{
    if (refusesWrites())
        return 0;
    return RecordWriter(*this, m_transactions).updateFields(record, properties);
}

bool Connector::selectRows(const QString &sql, const QVariantList &params,
                           const std::function<void(const SqlRow &)> &onRow)
{
    if (!ensureOpen())
        return false;
    // Reported like every other read: a report that stops halfway must not look complete.
    return reading([&] {
        const StatementCache::Lease statement = this->statement(sql);
        if (!statement)
            return false;
        for (qsizetype i = 0; i < params.size(); ++i) {
            if (!SqlValues::bindValue(statement.get(), static_cast<int>(i + 1), params.at(i)))
                return false;
        }
        const SqlRow row(statement.get());
        int result = SQLITE_ROW;
        while ((result = step(statement.get())) == SQLITE_ROW)
            onRow(row);
        return result == SQLITE_DONE;
    });
}

std::optional<int> Connector::execute(const QString &sql, const QVariantList &params)
{
    if (refusesWrites())
        return std::nullopt;
    const StatementCache::Lease statement = this->statement(sql);
    if (!statement) {
        noteFailure(sqlite3_extended_errcode(m_db.get()));
        return std::nullopt;
    }
    for (qsizetype i = 0; i < params.size(); ++i) {
        if (!SqlValues::bindValue(statement.get(), static_cast<int>(i + 1), params.at(i)))
            return std::nullopt;
    }
    if (step(statement.get()) != SQLITE_DONE)
        return std::nullopt;
    return sqlite3_changes(m_db.get());
}

Connector::Records Connector::freeSQLRowsOnly(const QMetaObject &recordClass,
                                              const std::optional<QString> &sql, const QVariantList &params)
{
    if (!ensureOpen())
        return {};
    return reading([&] {
        return RecordReader(*this, m_relationDepth)
            .select(recordClass, KeyValue::plainClassName(recordClass), sql, params, false, false);
    });
}
