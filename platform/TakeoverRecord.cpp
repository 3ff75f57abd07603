#include "TakeoverRecord.h"

#include <QJsonValue>

namespace TakeoverRecord {

const QString filesLeftKey = QStringLiteral("earlierSettingsToTakeOver");
const QString outrankedKey = QStringLiteral("earlierSettingsOutranked");

namespace {

QVariantMap dictionaryOf(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

// As the file keeps them: QVariant's == takes the text "true" for the flag.
bool sameValue(const QVariant &one, const QVariant &other)
{
    return QJsonValue::fromVariant(one) == QJsonValue::fromVariant(other);
}

void keepOrRemove(QVariantMap &values, const QString &key, const QVariant &value, bool keep)
{
    if (keep)
        values.insert(key, value);
    else
        values.remove(key);
}

// The settings `tookValues` took the values of the file ranked `rank` among `left`: they give way
// now only to the files ranked above that one, and with those values.
void outrankedAgain(QVariantMap &outranked, const QStringList &left, qsizetype rank,
                    const QVariantMap &tookValues)
{
    for (auto it = outranked.begin(); it != outranked.end(); ++it) {
        QVariantMap giving = dictionaryOf(*it);
        const qsizetype above = left.indexOf(it.key());
        const bool ranksAbove = above >= 0 && above < rank;
        for (auto took = tookValues.cbegin(); took != tookValues.cend(); ++took) {
            if (!giving.contains(took.key()))
                continue;
            if (ranksAbove)
                giving.insert(took.key(), *took);
            else
                giving.remove(took.key());
        }
        *it = giving;
    }
}

} // namespace

bool isOwnKey(const QString &key)
{
    return key == filesLeftKey || key == outrankedKey;
}

QStringList filesLeft(const QVariantMap &values)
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

void takeOver(QVariantMap &values, const QVariantMap &taken, const QStringList &outrankedBy)
{
    QVariantMap written;
    for (auto it = taken.cbegin(); it != taken.cend(); ++it) {
        if (!values.contains(it.key())) {
            values.insert(it.key(), *it);
            written.insert(it.key(), *it);
        }
    }
    if (written.isEmpty() || outrankedBy.isEmpty())
        return;
    QVariantMap outranked = dictionaryOf(values.value(outrankedKey));
    for (const QString &file : outrankedBy) {
        QVariantMap giving = dictionaryOf(outranked.value(file));
        giving.insert(written);
        outranked.insert(file, giving);
    }
    values.insert(outrankedKey, outranked);
}

void fileRead(QVariantMap &values, const QString &file, const QVariantMap &held)
{
    QStringList left = filesLeft(values);
    QVariantMap outranked = dictionaryOf(values.value(outrankedKey));
    const QVariantMap givingWay = dictionaryOf(outranked.take(file));
    QVariantMap tookValues;
    for (auto it = givingWay.cbegin(); it != givingWay.cend(); ++it) {
        // Changed since it was taken over: the user's value stays.
        if (held.contains(it.key()) && sameValue(values.value(it.key()), *it))
            tookValues.insert(it.key(), held.value(it.key()));
    }
    values.insert(tookValues);
    outrankedAgain(outranked, left, left.indexOf(file), tookValues);
    for (auto it = outranked.begin(); it != outranked.end();)
        it = dictionaryOf(*it).isEmpty() ? outranked.erase(it) : std::next(it);
    keepOrRemove(values, outrankedKey, outranked, !outranked.isEmpty());
    if (left.removeAll(file) > 0)
        keepOrRemove(values, filesLeftKey, left, !left.isEmpty());
}

} // namespace TakeoverRecord
