#include "UserDefaults.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace {

const QString organisation = QStringLiteral("Tarvik");
const QString application = QStringLiteral("Tarvik One");

bool readSettings(QIODevice &device, QSettings::SettingsMap &map)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(device.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    map = document.object().toVariantMap();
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
    return device.write(bytes) == bytes.size() && file && file->flush();
}

QSettings::Format settingsFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("json"), readSettings, writeSettings);
    return format;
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
    defaults.openStore(path);
    defaults.takeOverEarlierSettings();
    defaults.m_registered.clear();
}

void UserDefaults::openStore(const QString &path)
{
    if (m_settings)
        m_settings->sync();
    m_path = path;
    if (path.isEmpty())
        m_settings =
            std::make_unique<QSettings>(settingsFormat(), QSettings::UserScope, organisation, application);
    else
        m_settings = std::make_unique<QSettings>(path, settingsFormat());
}

// Settings that earlier versions kept in Qt's ini file are taken over once; that file is left.
void UserDefaults::takeOverEarlierSettings()
{
    if (!m_path.isEmpty() || QFileInfo::exists(m_settings->fileName()))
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
    if (m_settings->status() != QSettings::NoError)
        openStore(m_path);
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}
