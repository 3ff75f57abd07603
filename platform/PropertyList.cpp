#include "PropertyList.h"
#include "PropertyListDepth.h"
#include "PropertyListRepeats.h"

#include <QDateTime>
#include <QFile>

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <memory>

namespace {

struct PlistFree
{
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistHandle = std::unique_ptr<void, PlistFree>;

QVariant toVariant(plist_t node);

QVariant dictionary(plist_t node)
{
    QVariantMap map;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    for (;;) {
        char *key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iter, &key, &item);
        if (!item) {
            std::free(key);
            break;
        }
        map.insert(QString::fromUtf8(key), toVariant(item));
        std::free(key);
    }
    std::free(iter);
    return map;
}

QVariant array(plist_t node)
{
    QVariantList list;
    const uint32_t size = plist_array_get_size(node);
    list.reserve(size);
    for (uint32_t i = 0; i < size; ++i)
        list.append(toVariant(plist_array_get_item(node, i)));
    return list;
}

QVariant text(plist_t node)
{
    uint64_t length = 0;
    const char *chars = plist_get_string_ptr(node, &length);
    return QString::fromUtf8(chars, static_cast<qsizetype>(length));
}

QVariant integer(plist_t node)
{
    uint64_t raw = 0;
    plist_get_uint_val(node, &raw);
    // Negative integers travel as their two's complement.
    return static_cast<qint64>(raw);
}

QVariant real(plist_t node)
{
    double value = 0;
    plist_get_real_val(node, &value);
    return value;
}

QVariant boolean(plist_t node)
{
    uint8_t value = 0;
    plist_get_bool_val(node, &value);
    return value != 0;
}

QVariant date(plist_t node)
{
    // Property list dates count from 2001-01-01 00:00 UTC.
    static const qint64 referenceSeconds =
        QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    int32_t seconds = 0;
    int32_t micros = 0;
    plist_get_date_val(node, &seconds, &micros);
    const qint64 msecs = (referenceSeconds + seconds) * 1000 + micros / 1000;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

QVariant data(plist_t node)
{
    char *bytes = nullptr;
    uint64_t length = 0;
    plist_get_data_val(node, &bytes, &length);
    QByteArray result(bytes, static_cast<qsizetype>(length));
    std::free(bytes);
    return result;
}

QVariant toVariant(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_DICT:
        return dictionary(node);
    case PLIST_ARRAY:
        return array(node);
    case PLIST_STRING:
        return text(node);
    case PLIST_UINT:
        return integer(node);
    case PLIST_REAL:
        return real(node);
    case PLIST_BOOLEAN:
        return boolean(node);
    case PLIST_DATE:
        return date(node);
    case PLIST_DATA:
        return data(node);
    default:
        return {};
    }
}

} // namespace

namespace PropertyList {

QVariant readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromData(file.readAll());
}

QVariant fromData(const QByteArray &data)
{
    if (data.isEmpty() || data.size() > std::numeric_limits<uint32_t>::max() ||
        !PropertyListDepth::isWithin(data))
        return {};
    const QByteArray list = PropertyListRepeats::withoutEarlierEntries(data);
    plist_t root = nullptr;
    plist_from_memory(list.constData(), static_cast<uint32_t>(list.size()), &root);
    const PlistHandle owner(root);
    return root ? toVariant(root) : QVariant();
}

} // namespace PropertyList
