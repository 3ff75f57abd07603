#include "UserDefaults.h"

#include "SystemCause.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace {

const QString organisation = QStringLiteral("Tarvik");
const QString application = QStringLiteral("Tarvik One");

// Why the writer below last failed; it runs inside QSettings::sync(), which keeps no reason.
QString &lastWriteFailure()
{
    static QString reason;
    return reason;
}

bool parseSettings(const QByteArray &bytes, QSettings::SettingsMap &map)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    map = document.object().toVariantMap();
    return true;
}

bool readSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    return parseSettings(device.readAll(), map);
}

// Asked of the file itself: a store may take what it knows of the file from Qt's cache.
bool isUnreadable(const QString &path)
{
    QFile file(path);
    QSettings::SettingsMap map;
    return file.open(QIODevice::ReadOnly) && file.size() > 0 && !parseSettings(file.readAll(), map);
}

// A flush that wrote part of the bytes says no reason; offered again, the rest fails with it.
bool flushedWhole(QFileDevice &file)
{
    qint64 left = file.bytesToWrite();
    while (!file.flush()) {
        if (file.bytesToWrite() >= left)
            return false;
        left = file.bytesToWrite();
    }
    return true;
}

// Qt's own ini writer leaves a small file's bytes in its save file's buffer, whose last flush
// QSaveFile::commit() does not check: on a full disk or past the file-size limit the user's
// settings were replaced by an empty or cut file. Flushed here, before Qt puts the file in place,
// a write that fails leaves the older file as it was and sync() reports an access error.
bool writeSettings(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QByteArray bytes = QJsonDocument(QJsonObject::fromVariantMap(map)).toJson();
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (device.write(bytes) == bytes.size() && file && flushedWhole(*file))
        return true;
    if (file)
        lastWriteFailure() = SystemCause::ofFile(*file);
    return false;
}

QSettings::Format settingsFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("json"), readSettings, writeSettings);
    return format;
}

// The unreadable file keeps its bytes under a name no other file holds, so a later one never
// replaces it; the path it now has, or its own when it could not be moved.
QString keepAside(const QString &path)
{
    const QString stem = path + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int count = 1;; ++count) {
        const QString aside = count == 1 ? stem : stem + QStringLiteral("-%1").arg(count);
        if (QFile::rename(path, aside))
            return aside;
        if (!QFileInfo::exists(aside))
            return path;
    }
}

} // namespace

UserDefaults::UserDefaults()
{
    openStore({});
    takeOverEarlierSettings();
}

UserDefaults::~UserDefaults() = default;

UserDefaults &UserDefaults::standard()
{
    static UserDefaults defaults;
    return defaults;
}

void UserDefaults::useFile(const QString &path)
{
    UserDefaults &defaults = standard();
    defaults.m_unreadableKeptAs.clear();
    defaults.openStore(path);
    defaults.takeOverEarlierSettings();
    defaults.m_registered.clear();
}

void UserDefaults::openStore(const QString &path)
{
    if (m_settings)
        m_settings->sync();
    m_path = path;
    m_settings = makeStore();
    // Nothing written yet: the file is moved before a write could replace it.
    const QString file = m_settings->fileName();
    if (isUnreadable(file)) {
        m_settings.reset();
        m_unreadableKeptAs = keepAside(file);
        m_settings = makeStore();
    }
}

std::unique_ptr<QSettings> UserDefaults::makeStore() const
{
    if (m_path.isEmpty())
        return std::make_unique<QSettings>(settingsFormat(), QSettings::UserScope, organisation, application);
    return std::make_unique<QSettings>(m_path, settingsFormat());
}

// Settings that earlier versions kept in Qt's ini file are taken over once; that file is left.
// Not after an unreadable file was moved aside: the ini file is older than what it held.
void UserDefaults::takeOverEarlierSettings()
{
    if (!m_path.isEmpty() || !m_unreadableKeptAs.isEmpty() || QFileInfo::exists(m_settings->fileName()))
        return;
    const QSettings earlier(QSettings::NativeFormat, QSettings::UserScope, organisation, application);
    const QStringList keys = earlier.allKeys();
    for (const QString &key : keys)
        m_settings->setValue(key, earlier.value(key));
    if (!keys.isEmpty())
        m_settings->sync();
}

void UserDefaults::registerDefaults(const QVariantMap &defaults)
{
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        m_registered.insert(it.key(), it.value());
}

QVariant UserDefaults::valueForKey(const QString &key) const
{
    const QVariant stored = m_settings->value(key);
    return stored.isValid() ? stored : m_registered.value(key);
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
    m_settings->setValue(key, value);
}

void UserDefaults::removeObject(const QString &key)
{
    m_settings->remove(key);
}

bool UserDefaults::synchronize()
{
    // A QSettings keeps the first error it met for good; a fresh one tells whether this write failed.
    lastWriteFailure().clear();
    if (m_settings->status() != QSettings::NoError)
        openStore(m_path);
    m_settings->sync();
    const bool written = m_settings->status() == QSettings::NoError;
    noteWrite(written);
    return written;
}

void UserDefaults::noteWrite(bool written)
{
    const bool firstFailure = !written && !m_writesFailing;
    m_writesFailing = !written;
    if (!firstFailure || !m_writeFailureReporter)
        return;
    const QString reason = lastWriteFailure();
    m_writeFailureReporter(reason.isEmpty()
                               ? QCoreApplication::translate("UserDefaults", "The file cannot be written")
                               : reason);
}
