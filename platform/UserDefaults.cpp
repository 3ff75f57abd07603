#include "UserDefaults.h"

#include "EarlierSettingsFile.h"
#include "SettingsFile.h"
#include "SettingsFileLock.h"
#include "TakeoverRecord.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString organisation = QStringLiteral("Tarvik");
const QString application = QStringLiteral("Tarvik One");

QString tr(const char *text)
{
    return QCoreApplication::translate("UserDefaults", text);
}

// The folder where Qt keeps the user's settings (XDG_CONFIG_HOME, as QSettings finds it), found
// without a QSettings: one reads every file it names, and waits for ever on a FIFO.
QString userSettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           organisation;
}

QString userSettingsFile()
{
    return userSettingsFolder() + QLatin1Char('/') + application + QStringLiteral(".json");
}

bool isText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isDictionary(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QVariantMap;
}

bool isFlag(const QVariant &value)
{
    return value.metaType().id() == QMetaType::Bool;
}

} // namespace

UserDefaults::Change::Applied UserDefaults::Change::applyTo(QVariantMap &values, TakeoverRecord &record) const
{
    switch (kind) {
    case Kind::Plain:
        return {applyPlainTo(values), false};
    case Kind::FilesLeft:
        if (!values.contains(TakeoverRecord::filesLeftKey))
            values.insert(TakeoverRecord::filesLeftKey, value.value_or(QVariant()));
        return {};
    case Kind::TakenOver:
        break;
    }
    if (takeOverInto(values, record))
        return {};
    givenUp().takeOverInto(values, record);
    return {std::nullopt, true};
}

UserDefaults::Change UserDefaults::Change::givenUp() const
{
    Change change = *this;
    change.value = QVariantMap();
    if (change.held)
        change.held = QVariantMap();
    return change;
}

// Settings taken over never make the file fuller than the takeover may, whatever another start
// stored since they were read. Tried on a copy only where what they may add could pass that.
bool UserDefaults::Change::takeOverInto(QVariantMap &values, TakeoverRecord &record) const
{
    const QVariantMap taken = value.value_or(QVariant()).toMap();
    const qint64 most = SettingsFile::mostSize(values) + SettingsFile::mostSize(taken) +
                        (held ? SettingsFile::mostSize(*held) : 0);
    if (most <= SettingsFile::takeoverLimit) {
        if (held)
            record.fileRead(values, key, *held);
        record.takeOver(values, taken, outrankedBy);
        return true;
    }
    QVariantMap with = values;
    TakeoverRecord recordWith = record;
    bool added = held && recordWith.fileRead(with, key, *held);
    added = recordWith.takeOver(with, taken, outrankedBy) || added;
    if (added && !SettingsFile::fits(with, SettingsFile::takeoverLimit))
        return false;
    values = std::move(with);
    record = std::move(recordWith);
    return true;
}

std::optional<QString> UserDefaults::Change::applyPlainTo(QVariantMap &values) const
{
    if (!entry) {
        if (value)
            values.insert(key, *value);
        else
            values.remove(key);
        return std::nullopt;
    }
    const QVariant current = values.value(key);
    const bool heldNothing = !current.isValid() || current.metaType().id() == QMetaType::Nullptr;
    const bool heldDictionary = isDictionary(current);
    if (!value && !heldDictionary)
        return std::nullopt; // no entry to remove
    // A value of another kind is neither the dictionary the entry belongs to nor one to drop: it
    // stays, under a key of its own, and the entry starts a new dictionary.
    std::optional<QString> keptAs;
    if (!heldDictionary && !heldNothing) {
        int count = 1;
        while (values.contains(SettingsFile::asideName(key, count)))
            ++count;
        keptAs = SettingsFile::asideName(key, count);
        values.insert(*keptAs, current);
    }
    QVariantMap dictionary = heldDictionary ? current.toMap() : QVariantMap();
    if (value)
        dictionary.insert(*entry, *value);
    else
        dictionary.remove(*entry);
    values.insert(key, dictionary);
    return keptAs;
}

UserDefaults::UserDefaults()
{
    openFile({});
}

UserDefaults::~UserDefaults()
{
    QString failure;
    if (!m_changes.empty())
        write(&failure);
}

UserDefaults &UserDefaults::standard()
{
    static UserDefaults defaults;
    return defaults;
}

void UserDefaults::useFile(const QString &path)
{
    UserDefaults &defaults = standard();
    defaults.openFile(path);
    defaults.m_registered.clear();
}

void UserDefaults::openFile(const QString &path)
{
    QString failure;
    if (!m_changes.empty())
        write(&failure);
    m_changes.clear();
    m_path = path.isEmpty() ? userSettingsFile() : path;
    m_isUsersOwn = path.isEmpty();
    m_read = false;
}

// The one store is never const: a const use reads the file as well.
void UserDefaults::readOnFirstUse() const
{
    if (!m_read)
        const_cast<UserDefaults *>(this)->readFile();
}

void UserDefaults::readFile()
{
    m_read = true;
    m_unreadableKeptAs.clear();
    m_unreadable = Unreadable::None;
    m_earlierFilesLeftUnread.clear();
    m_stored = readStored().value_or(QVariantMap());
    m_values = m_stored;
    if (m_isUsersOwn)
        takeOverEarlierSettings();
}

QString UserDefaults::unreadableFileKeptAs() const
{
    readOnFirstUse();
    return m_unreadableKeptAs;
}

bool UserDefaults::unreadableFileStaysInPlace() const
{
    readOnFirstUse();
    return m_unreadable == Unreadable::StaysInPlace;
}

bool UserDefaults::unreadableFileMovedByAnother() const
{
    readOnFirstUse();
    return m_unreadable == Unreadable::MovedByAnother;
}

const QList<UserDefaults::EarlierFileLeftUnread> &UserDefaults::earlierFilesNotRead() const
{
    readOnFirstUse();
    return m_earlierFilesLeftUnread;
}

// What the file holds; nothing when it cannot be read, and then it has been moved aside (or stays,
// when it cannot be moved) before anything could be written in its place.
std::optional<QVariantMap> UserDefaults::readStored()
{
    if (std::optional<QVariantMap> stored = SettingsFile::read(m_path))
        return stored;
    // Moved aside under the lock, found damaged there too: another program that met the same
    // damage at the same moment may have moved it aside first (and written a new file).
    const SettingsFileLock lock(m_path);
    return readStoredLocked(true);
}

std::optional<QVariantMap> UserDefaults::readStoredLocked(bool foundDamaged)
{
    std::optional<QVariantMap> stored = SettingsFile::read(m_path);
    if (stored) {
        if (foundDamaged)
            noteUnreadable(Unreadable::MovedByAnother);
        return stored;
    }
    const std::optional<QString> aside = SettingsFile::keepAside(m_path);
    if (aside) {
        m_unreadable = Unreadable::KeptAside;
        m_unreadableKeptAs = *aside;
        return std::nullopt;
    }
    // Gone from under the rename: another program took it away first. As for a file damaged since
    // it was read, what this program knew of it is kept.
    if (!QFileInfo::exists(m_path)) {
        noteUnreadable(Unreadable::MovedByAnother);
        return std::nullopt;
    }
    noteUnreadable(Unreadable::StaysInPlace);
    return std::nullopt;
}

void UserDefaults::noteUnreadable(Unreadable what)
{
    m_unreadable = what;
    m_unreadableKeptAs = m_path;
}

// Settings that earlier versions kept in Qt's ini files are taken over once; those files are left.
// Not after an unreadable file was moved aside: the ini files are older than what it held. A file
// that could not be read now (its permissions, a read error) is said at this start and left to a
// later one, its path kept in the settings file, so that no write ends its takeover; a later start
// that still cannot read it says nothing more. Any other file not read is said once: the takeover
// is done all the same. A file whose settings would make the settings file fuller than the takeover
// may is not taken over. Each setting is written only where the settings file holds none when it
// is written (TakeoverRecord), so another start's takeover and what it stored since are kept.
void UserDefaults::takeOverEarlierSettings()
{
    if (!m_unreadableKeptAs.isEmpty())
        return;
    const bool resumed = QFileInfo::exists(m_path);
    const QStringList files =
        resumed ? TakeoverRecord::filesLeft(m_values) : EarlierSettingsFile::paths(organisation, application);
    // As the version before kept it, in the settings: moved beside them by the write below.
    const bool keptInSettings = m_values.contains(TakeoverRecord::outrankedKey);
    TakeoverRecord record =
        resumed && !files.isEmpty() ? TakeoverRecord::readBeside(m_path) : TakeoverRecord();
    record.takeInEarlierRecord(m_values);
    QStringList left;
    for (const QString &file : files) {
        const std::optional<QVariantMap> held = earlierSettingsIn(file, resumed);
        if (!held) {
            left.append(file);
            continue;
        }
        const QVariantMap taken = ofTheirKinds(*held);
        QVariantMap added;
        for (auto it = taken.cbegin(); it != taken.cend(); ++it) {
            if (!m_values.contains(it.key()))
                added.insert(it.key(), it.value());
        }
        if (resumed || !added.isEmpty())
            takeOver({file, std::nullopt, added, Change::Kind::TakenOver, left,
                      resumed ? std::optional(taken) : std::nullopt},
                     record);
    }
    if (!resumed && !left.isEmpty())
        change({{}, std::nullopt, left, Change::Kind::FilesLeft, {}, std::nullopt});
    // A first start that said a file not read leaves a settings file, so that it is said once.
    QString failure;
    if (!m_changes.empty() || keptInSettings || (!resumed && !m_earlierFilesLeftUnread.isEmpty()))
        write(&failure);
}

// The settings `file` holds (none when it is not there or not read, said), or nothing when it
// could not be read now and is left to a later start.
std::optional<QVariantMap> UserDefaults::earlierSettingsIn(const QString &file, bool resumed)
{
    if (EarlierSettingsFile::isAbsent(file))
        return QVariantMap();
    std::variant<QVariantMap, EarlierFileLeftUnread> read = EarlierSettingsFile::read(file);
    if (auto *held = std::get_if<QVariantMap>(&read))
        return std::move(*held);
    const EarlierFileLeftUnread &unread = std::get<EarlierFileLeftUnread>(read);
    const bool leftToLater = unread.why == EarlierFileLeftUnread::Why::Unreadable;
    // One left to a later start was said at the start that first found it unreadable.
    if (!leftToLater || !resumed)
        m_earlierFilesLeftUnread.append(unread);
    return leftToLater ? std::nullopt : std::optional(QVariantMap());
}

// Each setting an earlier file holds by its kind, the takeover's own keys left out.
QVariantMap UserDefaults::ofTheirKinds(const QVariantMap &held) const
{
    QVariantMap taken;
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        if (!TakeoverRecord::isOwnKey(it.key()))
            taken.insert(it.key(), ofItsKind(it.key(), it.value()));
    }
    return taken;
}

// Applied to the settings as read, so that the next file is judged on them: a file whose settings
// would make the settings file fuller than the takeover may is given up, and said.
void UserDefaults::takeOver(Change change, TakeoverRecord &record)
{
    if (change.applyTo(m_values, record).wouldNotFit) {
        m_earlierFilesLeftUnread.append({change.key, EarlierFileLeftUnread::Why::WouldNotFit, {}});
        change = change.givenUp();
    }
    m_changes.push_back(std::move(change));
}

bool UserDefaults::takesOver() const
{
    return std::any_of(m_changes.cbegin(), m_changes.cend(),
                       [](const Change &change) { return change.kind != Change::Kind::Plain; });
}

// The takeover's record for the settings `values`, the one they hold as the version before kept it
// taken out of them. One beside a settings file that is not there is of an earlier one: it is none,
// and goes before a new settings file can be written.
TakeoverRecord UserDefaults::recordFor(QVariantMap &values, bool settingsFileWasThere) const
{
    TakeoverRecord record;
    if (settingsFileWasThere)
        record = TakeoverRecord::readBeside(m_path);
    else
        record.writeBeside(m_path, {});
    record.takeInEarlierRecord(values);
    return record;
}

// An ini file keeps every plain value as text. A key whose registered default is a flag takes a
// text Qt reads as a flag as that flag; any other text stays the text it was written.
QVariant UserDefaults::ofItsKind(const QString &key, const QVariant &earlier) const
{
    if (!isFlag(m_registered.value(key)) || earlier.metaType().id() != QMetaType::QString)
        return earlier;
    const QString text = earlier.toString().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return earlier;
}

void UserDefaults::registerDefaults(const QVariantMap &defaults)
{
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        m_registered.insert(it.key(), it.value());
}

QVariant UserDefaults::valueForKey(const QString &key) const
{
    readOnFirstUse();
    const auto stored = m_values.constFind(key);
    return stored != m_values.cend() ? *stored : m_registered.value(key);
}

QString UserDefaults::stringForKey(const QString &key) const
{
    return valueOfKind(key, isText).toString();
}

QVariantMap UserDefaults::dictionaryForKey(const QString &key) const
{
    return valueOfKind(key, isDictionary).toMap();
}

bool UserDefaults::boolForKey(const QString &key) const
{
    return valueOfKind(key, isFlag).toBool();
}

// A stored value of another kind than asked is passed over for the registered default.
QVariant UserDefaults::valueOfKind(const QString &key, bool (*isKind)(const QVariant &)) const
{
    readOnFirstUse();
    const auto stored = m_values.constFind(key);
    if (stored != m_values.cend() && isKind(*stored))
        return *stored;
    const QVariant registered = m_registered.value(key);
    return isKind(registered) ? registered : QVariant();
}

void UserDefaults::setValue(const QString &key, const QVariant &value)
{
    change({key, std::nullopt, value, Change::Kind::Plain, {}, std::nullopt});
}

void UserDefaults::removeObject(const QString &key)
{
    change({key, std::nullopt, std::nullopt, Change::Kind::Plain, {}, std::nullopt});
}

void UserDefaults::setDictionaryEntry(const QString &key, const QString &entry, const QVariant &value)
{
    change({key, entry, value, Change::Kind::Plain, {}, std::nullopt});
}

void UserDefaults::removeDictionaryEntry(const QString &key, const QString &entry)
{
    change({key, entry, std::nullopt, Change::Kind::Plain, {}, std::nullopt});
}

void UserDefaults::change(Change change)
{
    readOnFirstUse();
    TakeoverRecord record;
    change.applyTo(m_values, record);
    m_changes.push_back(std::move(change));
}

bool UserDefaults::synchronize()
{
    readOnFirstUse();
    QString failure;
    const bool written = m_changes.empty() ? reread() : write(&failure);
    noteWrite(written, failure);
    return written;
}

// With nothing to write, what other programs wrote is read.
bool UserDefaults::reread()
{
    if (std::optional<QVariantMap> stored = readStored()) {
        m_stored = std::move(*stored);
        m_values = m_stored;
    }
    return true;
}

// The file is read again and changed under a lock, so two programs' changes at the same moment
// are both kept.
bool UserDefaults::write(QString *failure)
{
    const SettingsFileLock lock(m_path);
    if (!lock.isHeld()) {
        *failure = tr("Another program keeps the settings file busy");
        return false;
    }
    const bool settingsFileWasThere = QFileInfo::exists(m_path);
    std::optional<QVariantMap> values = readStoredLocked(false);
    if (!values && m_unreadable == Unreadable::StaysInPlace) {
        *failure = tr("The settings file could not be read and stays where it is");
        return false;
    }
    // A file damaged since it was read was moved aside: what this program knew of it is kept.
    if (!values)
        values = m_stored;
    const bool keepsRecord = m_isUsersOwn && (takesOver() || values->contains(TakeoverRecord::outrankedKey));
    TakeoverRecord record = keepsRecord ? recordFor(*values, settingsFileWasThere) : TakeoverRecord();
    std::vector<std::pair<QString, QString>> keptAside;
    QStringList givenUp; // the settings grew past the takeover's room since it read them
    for (const Change &change : m_changes) {
        const Change::Applied applied = change.applyTo(*values, record);
        if (applied.keptAs)
            keptAside.emplace_back(change.key, *applied.keptAs);
        if (applied.wouldNotFit)
            givenUp.append(change.key);
    }
    if (!SettingsFile::write(m_path, *values, failure))
        return false;
    // After the settings: a write cut short between the two loses at worst a setting's giving way.
    if (keepsRecord)
        record.writeBeside(m_path, TakeoverRecord::filesLeft(*values));
    m_stored = *values;
    m_values = m_stored;
    m_changes.clear();
    for (const QString &file : std::as_const(givenUp))
        m_earlierFilesLeftUnread.append({file, EarlierFileLeftUnread::Why::WouldNotFit, {}});
    if (m_keptAsideReporter) {
        for (const auto &[key, keptAs] : keptAside)
            m_keptAsideReporter(key, keptAs);
    }
    return true;
}

void UserDefaults::noteWrite(bool written, const QString &failure)
{
    const bool firstFailure = !written && !m_writesFailing;
    m_writesFailing = !written;
    if (!firstFailure || !m_writeFailureReporter)
        return;
    m_writeFailureReporter(failure.isEmpty() ? tr("The file cannot be written") : failure);
}
