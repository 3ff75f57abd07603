#include "TakeoverRecord.h"

#include "SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <QMap>

#include <algorithm>
#include <utility>

const QString TakeoverRecord::filesLeftKey = QStringLiteral("earlierSettingsToTakeOver");
const QString TakeoverRecord::outrankedKey = QStringLiteral("earlierSettingsOutranked");

namespace {

const QString givingWayKey = QStringLiteral("givingWay");
const QString filesKey = QStringLiteral("files");
const QString settingsKey = QStringLiteral("settings");

QVariantMap dictionaryOf(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

QVariantList listOf(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QVariantList ? value.toList() : QVariantList();
}

// As the file keeps them: QVariant's == takes the text "true" for the flag.
bool sameValue(const QVariant &one, const QVariant &other)
{
    return QJsonValue::fromVariant(one) == QJsonValue::fromVariant(other);
}

// Whether `key` still holds the value it was taken over with: the user has not changed it.
bool holdsAsTaken(const QVariantMap &values, const QString &key, const QVariant &taken)
{
    const auto held = values.constFind(key);
    return held != values.cend() && sameValue(*held, taken);
}

void keepOrRemove(QVariantMap &values, const QString &key, const QVariant &value, bool keep)
{
    if (keep)
        values.insert(key, value);
    else
        values.remove(key);
}

// Beside "Tarvik One.json": "Tarvik One.takeover.json".
QString pathBeside(const QString &settingsFile)
{
    const QFileInfo settings(settingsFile);
    return settings.path() + QLatin1Char('/') + settings.completeBaseName() +
           QStringLiteral(".takeover.json");
}

} // namespace

bool TakeoverRecord::isOwnKey(const QString &key)
{
    return key == filesLeftKey || key == outrankedKey;
}

QStringList TakeoverRecord::filesLeft(const QVariantMap &values)
{
    QStringList files;
    const QVariant held = values.value(filesLeftKey);
    if (held.metaType().id() != QMetaType::QVariantList && held.metaType().id() != QMetaType::QStringList)
        return files;
    const QVariantList listed = held.toList();
    for (const QVariant &file : listed) {
        if (file.metaType().id() == QMetaType::QString)
            files.append(file.toString());
    }
    return files;
}

TakeoverRecord TakeoverRecord::readBeside(const QString &settingsFile)
{
    TakeoverRecord record;
    const QVariantMap kept = SettingsFile::read(pathBeside(settingsFile)).value_or(QVariantMap());
    for (const QVariant &group : listOf(kept.value(givingWayKey))) {
        QStringList files;
        for (const QVariant &file : listOf(dictionaryOf(group).value(filesKey))) {
            if (file.metaType().id() == QMetaType::QString)
                files.append(file.toString());
        }
        record.add(files, dictionaryOf(dictionaryOf(group).value(settingsKey)));
    }
    return record;
}

void TakeoverRecord::writeBeside(const QString &settingsFile, const QStringList &filesLeft) const
{
    QVariantList groups;
    for (const Group &group : m_groups) {
        QStringList files = group.files;
        files.removeIf([&filesLeft](const QString &file) { return !filesLeft.contains(file); });
        if (!files.isEmpty() && !group.taken.isEmpty())
            groups.append(QVariantMap{{filesKey, files}, {settingsKey, group.taken}});
    }
    const QString path = pathBeside(settingsFile);
    QString failure;
    if (groups.isEmpty() ||
        !SettingsFile::write(path, {{givingWayKey, groups}}, &failure, QJsonDocument::Compact))
        QFile::remove(path);
}

void TakeoverRecord::takeInEarlierRecord(QVariantMap &values)
{
    const QVariantMap outranked = dictionaryOf(values.take(outrankedKey));
    QMap<QString, QStringList> givingWay; // by setting, the files it gives way to
    for (auto file = outranked.cbegin(); file != outranked.cend(); ++file) {
        const QVariantMap taken = dictionaryOf(*file);
        for (auto it = taken.cbegin(); it != taken.cend(); ++it) {
            if (holdsAsTaken(values, it.key(), *it))
                givingWay[it.key()].append(file.key());
        }
    }
    for (auto it = givingWay.cbegin(); it != givingWay.cend(); ++it) {
        for (Group &group : m_groups)
            group.taken.remove(it.key());
        add(*it, {{it.key(), values.value(it.key())}});
    }
}

bool TakeoverRecord::takeOver(QVariantMap &values, const QVariantMap &taken, const QStringList &outrankedBy)
{
    QVariantMap written;
    for (auto it = taken.cbegin(); it != taken.cend(); ++it) {
        if (!values.contains(it.key())) {
            values.insert(it.key(), *it);
            written.insert(it.key(), *it);
        }
    }
    if (written.isEmpty())
        return false;
    // What was kept of these keys before they were set again is of an earlier value.
    for (Group &group : m_groups) {
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            group.taken.remove(it.key());
    }
    add(outrankedBy, written);
    return true;
}

bool TakeoverRecord::fileRead(QVariantMap &values, const QString &file, const QVariantMap &held)
{
    QStringList left = filesLeft(values);
    const qsizetype rank = left.indexOf(file);
    const QList<Group> groups = std::exchange(m_groups, {});
    bool took = false;
    for (const Group &group : groups) {
        if (!group.files.contains(file)) {
            add(group.files, group.taken);
            continue;
        }
        // A setting that takes the file's value gives way now only to the files ranked above it.
        QStringList others = group.files;
        others.removeAll(file);
        QStringList above = others;
        above.removeIf([&left, rank](const QString &other) {
            const qsizetype ranked = left.indexOf(other);
            return ranked < 0 || ranked >= rank;
        });
        QVariantMap kept;
        QVariantMap tookValues;
        for (auto it = group.taken.cbegin(); it != group.taken.cend(); ++it) {
            // Changed since it was taken over: the user's value stays.
            if (held.contains(it.key()) && holdsAsTaken(values, it.key(), *it))
                tookValues.insert(it.key(), held.value(it.key()));
            else
                kept.insert(it.key(), *it);
        }
        values.insert(tookValues);
        took = took || !tookValues.isEmpty();
        add(others, kept);
        add(above, tookValues);
    }
    if (left.removeAll(file) > 0)
        keepOrRemove(values, filesLeftKey, left, !left.isEmpty());
    return took;
}

void TakeoverRecord::add(QStringList files, const QVariantMap &taken)
{
    if (files.isEmpty() || taken.isEmpty())
        return;
    std::sort(files.begin(), files.end());
    files.removeDuplicates();
    for (Group &group : m_groups) {
        if (group.files == files) {
            group.taken.insert(taken);
            return;
        }
    }
    m_groups.append({files, taken});
}
