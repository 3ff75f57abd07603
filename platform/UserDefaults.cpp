#include "UserDefaults.h"

#include "SettingsFile.h"
#include "SettingsFileLock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString organisation = QStringLiteral("Tarvik");
const QString application = QStringLiteral("Tarvik One");

QString tr(const char *text)
{
    return QCoreApplication::translate("UserDefaults", text);
}

bool readNothing(QIODevice &, QSettings::SettingsMap &)
{
    return true;
}

bool writeNothing(QIODevice &, const QSettings::SettingsMap &)
{
    return false;
}

// Where Qt keeps the user's settings of the program (XDG_CONFIG_HOME, QSettings::setPath), asked
// of a QSettings that neither reads nor writes the file.
QString userSettingsFile()
{
    static const QSettings::Format json =
        QSettings::registerFormat(QStringLiteral("json"), readNothing, writeNothing);
    return QSettings(json, QSettings::UserScope, organisation, application).fileName();
}

} // namespace

void UserDefaults::Change::applyTo(QVariantMap &values) const
{
    if (!entry) {
        if (value)
            values.insert(key, *value);
        else
            values.remove(key);
        return;
    }
    const QVariant held = values.value(key);
    QVariantMap dictionary = held.metaType().id() == QMetaType::QVariantMap ? held.toMap() : QVariantMap();
    if (value)
        dictionary.insert(*entry, *value);
    else
        dictionary.remove(*entry);
    values.insert(key, dictionary);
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
    m_unreadableKeptAs.clear();
    m_unreadableStaysInPlace = false;
    m_stored = readStored().value_or(QVariantMap());
    m_values = m_stored;
    if (path.isEmpty())
        takeOverEarlierSettings();
}

// What the file holds; nothing when it cannot be read, and then it has been moved aside (or stays,
// when it cannot be moved) before anything could be written in its place.
std::optional<QVariantMap> UserDefaults::readStored()
{
    std::optional<QVariantMap> stored = SettingsFile::read(m_path);
    if (stored)
        return stored;
    const std::optional<QString> aside = SettingsFile::keepAside(m_path);
    m_unreadableKeptAs = aside.value_or(m_path);
    m_unreadableStaysInPlace = !aside;
    return std::nullopt;
}

// Settings that earlier versions kept in Qt's ini file are taken over once; that file is left.
// Not after an unreadable file was moved aside: the ini file is older than what it held.
void UserDefaults::takeOverEarlierSettings()
{
    if (!m_unreadableKeptAs.isEmpty() || QFileInfo::exists(m_path))
        return;
    const QSettings earlier(QSettings::NativeFormat, QSettings::UserScope, organisation, application);
    const QStringList keys = earlier.allKeys();
    for (const QString &key : keys)
        setValue(key, earlier.value(key));
    QString failure;
    if (!keys.isEmpty())
        write(&failure);
}

void UserDefaults::registerDefaults(const QVariantMap &defaults)
{
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        m_registered.insert(it.key(), it.value());
}

QVariant UserDefaults::valueForKey(const QString &key) const
{
    const auto stored = m_values.constFind(key);
    return stored != m_values.cend() ? *stored : m_registered.value(key);
}

QString UserDefaults::stringForKey(const QString &key) const
{
    const QVariant value = valueForKey(key);
    switch (value.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return value.toString();
    default:
        return {};
    }
}

QVariantMap UserDefaults::dictionaryForKey(const QString &key) const
{
    const QVariant value = valueForKey(key);
    return value.metaType().id() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

bool UserDefaults::boolForKey(const QString &key) const
{
    return valueForKey(key).toBool();
}

void UserDefaults::setValue(const QString &key, const QVariant &value)
{
    change({key, std::nullopt, value});
}

void UserDefaults::removeObject(const QString &key)
{
    change({key, std::nullopt, std::nullopt});
}

void UserDefaults::setDictionaryEntry(const QString &key, const QString &entry, const QVariant &value)
{
    change({key, entry, value});
}

void UserDefaults::removeDictionaryEntry(const QString &key, const QString &entry)
{
    change({key, entry, std::nullopt});
}

void UserDefaults::change(Change change)
{
    change.applyTo(m_values);
    m_changes.push_back(std::move(change));
}

bool UserDefaults::synchronize()
{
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
    std::optional<QVariantMap> values = readStored();
    if (!values && m_unreadableStaysInPlace) {
        *failure = tr("The settings file could not be read and stays where it is");
        return false;
    }
    // A file damaged since it was read was moved aside: what this program knew of it is kept.
    if (!values)
        values = m_stored;
    for (const Change &change : m_changes)
        change.applyTo(*values);
    if (!SettingsFile::write(m_path, *values, failure))
        return false;
    m_stored = *values;
    m_values = m_stored;
    m_changes.clear();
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
