#pragma once

#include "FailureState.h"
#include "IntegrityCheck.h"
#include "IntegrityGate.h"
#include "MappingList.h"
#include "ProjectProbe.h"
#include "SqlRow.h"
#include "SqliteHandles.h"
#include "StatementCache.h"
#include "TransactionLevels.h"

#include <QHash>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RecordColumns;
struct FieldUpdate;

// The storage connector: the one door between the program and a project database (an
// SQLite file). It validates, opens and creates project files, maps record classes to tables
// through their mapping lists (resources "<ClassName>.plist" found through Bundle), and
// reads, inserts, updates and deletes records. Reads hand the caller new records it owns;
// the connector keeps none. Failures are results (0, false, nothing, an empty list).
class Connector
{
public:
    using Records = std::vector<std::unique_ptr<QObject>>;

    Connector();
    virtual ~Connector();
    Connector(const Connector &) = delete;
    Connector &operator=(const Connector &) = delete;

    static Connector &sharedInstance();

    // Properties.
    sqlite3 *db() const { return m_db.get(); }
    void setDb(sqlite3 *db); // adopts the handle; the one held before is closed
    const char *errMsg() const { return m_errMsg; }
    QString error() const { return m_error; }
    void setError(const QString &error) { m_error = error; }
    qint64 version() const { return m_version; }
    void setVersion(qint64 version) { m_version = version; }
    QMap<QString, QVariantMap> mappingDictionaries() const { return m_mappingDictionaries; }
    void setMappingDictionaries(const QMap<QString, QVariantMap> &lists);
    // Tables a file must hold, besides the first parameters row, to pass the open check: the
    // program names its own, so that another SQLite file with a "params" table is not taken
    // for a project.
    QStringList requiredTables() const { return m_requiredTables; }
    void setRequiredTables(const QStringList &tables) { m_requiredTables = tables; }

    virtual std::optional<QVariantMap> getMapping(const QString &name);
    virtual bool checkDB(const QString &path);
    virtual bool dbFileExists(const QString &path);
    virtual bool dbFileHasCorrectFormat(const QString &path);
    virtual QString getError() const;
    // The caller owns the statement; null when SQLite rejects the text or the handle is null.
    virtual StatementHandle prepareSQLStatement(const QString &text, sqlite3 *db);
    virtual bool createDBWithPath(const QString &path);
    virtual void close();
    virtual sqlite3 *getDB() const;
    // "BEGIN", "COMMIT" and "ROLLBACK" nest: inside an open transaction they open, release or
    // roll back a savepoint; only the outermost "COMMIT" commits. True when it succeeded.
    virtual bool execService(const QString &text);
    // The open levels of the transaction (0 outside one); a transaction SQLite ended by itself
    // counts as none. Write through StoreTransaction rather than pairing the texts by hand.
    int transactionDepth() const;
    virtual std::unique_ptr<QObject> get(const QMetaObject &recordClass, qint64 id);
    virtual std::unique_ptr<QObject> getObjectFromName(const QMetaObject &recordClass, const QString &name,
                                                       qint64 id);
    // 1 when every statement of the call succeeded, otherwise 0.
    virtual int insert(QObject &record, const QString &name = QString());
    virtual int update(QObject &record, const QString &name = QString());
    virtual int deleteRecord(QObject &record);
    virtual Records freeSQL(const QMetaObject &recordClass, const std::optional<QString> &sql = std::nullopt,
                            const QVariantList &params = {}, bool absoluteFree = false);
    virtual Records freeSQLWithName(const QMetaObject &recordClass, const QString &name,
                                    const std::optional<QString> &sql = std::nullopt,
                                    const QVariantList &params = {}, bool absoluteFree = false);
    virtual bool createTableForObject(const QMetaObject &recordClass);

    // Rewrites only the columns of the named properties in the record's row; 1 when a row was
    // changed, 0 otherwise. For writers that change one value of a large record.
    virtual int updateFields(QObject &record, const QStringList &properties);
    // freeSQL filling each record from its own row only: related records are not loaded.
    Records freeSQLRowsOnly(const QMetaObject &recordClass, const std::optional<QString> &sql = std::nullopt,
                            const QVariantList &params = {});
    // A whole statement of the caller's own (a report's joins and sums), its parameters bound
    // in order; every result row is handed to onRow. False when nothing is open, the text is
    // refused, a parameter cannot be bound or a step fails (rows handed before then stand).
    bool selectRows(const QString &sql, const QVariantList &params,
                    const std::function<void(const SqlRow &)> &onRow);
    // A whole write statement of the caller's own (an INSERT … SELECT that copies a set of rows),
    // its parameters bound in order; the number of rows it changed, or nothing when it failed. A
    // text SQLite refuses (a table gone) fails as the write's own: writeFailureText() names it.
    std::optional<int> execute(const QString &sql, const QVariantList &params);

    // The mapping list of getMapping(name) in parsed form, kept beside it; nothing when there
    // is no list or it is malformed.
    std::shared_ptr<const MappingList> mappingList(const QString &name);
    // That list's columns resolved to the properties of one record class, kept per class.
    std::shared_ptr<const RecordColumns> columns(const QMetaObject &recordClass, const QString &name);
    // The update of the named properties' columns of that list, kept per list and names; nothing
    // when a name is no field of the list.
    std::shared_ptr<const FieldUpdate> fieldUpdate(const QString &name, const QStringList &properties);
    // The open connection's prepared statement for the text, kept for the next call; nothing
    // when no connection is open or SQLite rejects the text.
    StatementCache::Lease statement(const QString &text);

    // Statements run on every project file that checkDB opens (the project's indexes, say), once
    // the integrity check found the file sound; one that fails is passed over, so a read-only
    // file still opens.
    void setOpeningStatements(const QStringList &statements) { m_openingStatements = statements; }
    // SQLite's message for the last failed service statement ("BEGIN", "COMMIT", ...).
    QString serviceFailure() const { return m_failure.serviceMessage(); }
    // What a writer shows when a write could not be stored, in the words of its cause: the
    // file is damaged, no longer at its path, read-only or busy; else SQLite's message.
    QString writeFailureText() const;
    // The same for the last read that failed.
    QString readFailureText() const;
    // The statement that just failed was refused for a reason of the program's own:
    // writeFailureText() gives these words until the next failure or write.
    void refuseWrite(const QString &words) { m_failure.noteRefusal(words); }
    // True when a statement failed since the outermost "BEGIN" of the last write began.
    bool writeFailed() const { return m_failure.writeFailed(); }

    // Steps a statement of this connection; a result other than a row or the end is noted as
    // the connection's last failure (and a damaged file as damaged).
    int step(sqlite3_stmt *statement);
    // True when the last read (get, freeSQL, ...) failed: it gave nothing rather than part of
    // what is stored.
    bool readFailed() const { return m_failure.readFailed(); }
    // True once the open file was found damaged (the open check, or a read or write SQLite
    // found corrupt); every write is then refused. Opening another file clears it.
    bool isDamaged() const { return m_failure.damaged(); }
    // Opening checks the whole file (every page, every index against its table) at once, or,
    // deferred, on a worker thread while the program reads the file: its verdict is taken on
    // this thread when it comes in (in a later turn of the event loop), and every write (the
    // outermost "BEGIN") waits for it while the check runs. Nothing is written to a file before
    // its verdict, the opening statements included.
    void setIntegrityCheckDeferred(bool deferred) { m_integrity.setDeferred(deferred); }
    // True when the open file's check could not give a verdict, tried again as it was (another
    // program held the file all along, say): every write is refused until the file is opened
    // again.
    bool isUnchecked() const { return m_failure.unchecked(); }
    // True when every write to the open file is refused: it is damaged or could not be checked.
    bool writesRefused() const { return isDamaged() || isUnchecked(); }
    // Waits for the verdict of the open file's check while it runs; false when it is damaged or
    // could not be checked.
    bool checkPendingIntegrity();
    // Takes the verdict of a deferred check that has finished, without waiting for one that
    // has not.
    void takeFinishedIntegrityCheck();
    // True while the open file's deferred check has given no verdict yet.
    bool integrityCheckPending() const { return m_integrity.pending(); }
    // Called with true when a write starts to wait for the deferred check's verdict and with
    // false when it waits no more, so the program can say what it waits for.
    void setIntegrityWaitNotice(IntegrityGate::WaitNotice notice)
    {
        m_integrity.setWaitNotice(std::move(notice));
    }
    // Called with readFailureText() whenever a read fails, and with writeFailureText() when the
    // open check finds the file damaged or cannot check it, so the program can tell the user.
    void setFailureReporter(std::function<void(const QString &)> reporter)
    {
        m_reporter = std::move(reporter);
    }

    // Removes a project file together with the journal beside it, so a file made later under
    // the same name is never rolled back with the old file's journal. True when nothing is left.
    static bool removeProjectFile(const QString &path);
    // Removes only the journal files beside a project file; true when none is left.
    static bool removeJournals(const QString &path);

    // How long a statement waits for another connection's lock before it gives up.
    static constexpr int defaultBusyTimeout = 5000;
    void setBusyTimeout(int milliseconds);

    template <class T> std::unique_ptr<T> get(qint64 id) { return typed<T>(get(T::staticMetaObject, id)); }

    template <class T>
    std::vector<std::unique_ptr<T>> freeSQL(const std::optional<QString> &sql = std::nullopt,
                                            const QVariantList &params = {}, bool absoluteFree = false)
    {
        Records records = freeSQL(T::staticMetaObject, sql, params, absoluteFree);
        std::vector<std::unique_ptr<T>> result;
        result.reserve(records.size());
        for (std::unique_ptr<QObject> &record : records)
            result.push_back(typed<T>(std::move(record)));
        return result;
    }

    template <class T>
    std::vector<std::unique_ptr<T>> freeSQLRowsOnly(const std::optional<QString> &sql,
                                                    const QVariantList &params = {})
    {
        static_assert(QtPrivate::HasQ_OBJECT_Macro<T>::Value, "the record class needs its own Q_OBJECT");
        Records records = freeSQLRowsOnly(T::staticMetaObject, sql, params);
        std::vector<std::unique_ptr<T>> result;
        result.reserve(records.size());
        // Made by T's own constructor (this read is no override), so no record is asked its class.
        for (std::unique_ptr<QObject> &record : records)
            result.emplace_back(static_cast<T *>(record.release()));
        return result;
    }

    // Related records are loaded this many levels deep and no deeper, so a cycle of
    // relations or of stored ids ends.
    static constexpr int maxRelationDepth = 8;

protected:
    // The whole-file check of the project at `path`; deferred, it runs on the check's worker
    // thread, so it uses nothing of this connector.
    virtual IntegrityCheck::Verdict checkFile(const QString &path, int busyTimeout,
                                              const StopSignal &stop) const;

private:
    friend class ReadSnapshot;

    // The serial of the read snapshot opened (a deferred transaction), 0 when none was: one is
    // open already, or no file is.
    quint64 beginReadSnapshot();
    // Ends the snapshot of that serial if it is still the open one.
    void endReadSnapshot(quint64 serial);
    // How many snapshots a write or a close ended before their guards did.
    quint64 readSnapshotBreaks() const { return m_snapshotBreaks; }
    // How many reads failed on this connector so far, whatever file was open.
    quint64 readFailures() const { return m_readFailures; }
    void leaveReadSnapshot();

    std::optional<QVariantMap> getMetaDataForObjectOfType(const QString &name);
    bool createTableFromDictionary(const QVariantMap &list);
    bool setDB();
    void clearErrorMessage();

    ProjectProbe prober() const;
    bool took(const ProjectProbe::Result &probed);
    bool ensureOpen();
    void replaceConnection(DatabaseHandle handle);
    void adopt(DatabaseHandle handle);
    void startIntegrityCheck();
    void takeIntegrityVerdict(const IntegrityCheck::Verdict &verdict);
    void runOpeningStatements();
    bool runService(const QString &text);
    bool beginLevel();
    bool commitLevel();
    bool rollBackLevel();
    void forgetEndedTransaction();
    void noteFailure(int result);
    int lastSystemError() const;
    QString failureText(const QString &otherwise) const;
    bool refusesWrites();
    template <class Read> auto reading(Read read) -> decltype(read());

    template <class T> static std::unique_ptr<T> typed(std::unique_ptr<QObject> record)
    {
        T *cast = qobject_cast<T *>(record.get());
        if (cast)
            record.release();
        return std::unique_ptr<T>(cast);
    }

    DatabaseHandle m_db;
    char *m_errMsg = nullptr;
    QString m_error = QStringLiteral("OK");
    qint64 m_version = 0;
    QMap<QString, QVariantMap> m_mappingDictionaries;
    QStringList m_requiredTables;
    QHash<QString, std::shared_ptr<const MappingList>> m_parsedMappings;
    QHash<QPair<const QMetaObject *, QString>, std::shared_ptr<const RecordColumns>> m_columns;
    QHash<QPair<QString, QStringList>, std::shared_ptr<const FieldUpdate>> m_fieldUpdates;
    StatementCache m_statements;
    QStringList m_openingStatements;
    int m_busyTimeout = defaultBusyTimeout;
    TransactionLevels m_transactions;
    int m_relationDepth = 0;
    FailureState m_failure;
    IntegrityGate m_integrity{
        [this](const IntegrityCheck::Verdict &verdict) { takeIntegrityVerdict(verdict); }};
    quint64 m_openSnapshot = 0; // serial of the open read snapshot, 0 for none
    quint64 m_snapshotSerial = 0;
    quint64 m_snapshotBreaks = 0;
    quint64 m_readFailures = 0;
    std::function<void(const QString &)> m_reporter;
};
