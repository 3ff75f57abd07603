#include "PageDamage.h"

#include <QFile>

#include <sqlite3.h>

namespace {

// SQLite's variable-length integer at `at`; `at` moves past it.
quint64 readVarint(const QByteArray &bytes, qint64 &at)
{
    quint64 value = 0;
    for (int i = 0; i < 9; ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(at++));
        if (i == 8)
            return (value << 8) | byte;
        value = (value << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0)
            break;
    }
    return value;
}

quint16 readUint16(const QByteArray &bytes, qint64 at)
{
    return static_cast<quint16>((static_cast<unsigned char>(bytes.at(at)) << 8) |
                                static_cast<unsigned char>(bytes.at(at + 1)));
}

qint64 pageSize(const QByteArray &file)
{
    const quint16 size = readUint16(file, 16);
    return size == 1 ? 65536 : size;
}

bool rewrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

namespace PageDamage {

qint64 rootPage(const QString &path, const QString &name)
{
    sqlite3 *db = nullptr;
    qint64 page = 0;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name=?", -1, &statement, nullptr);
        const QByteArray utf8 = name.toUtf8();
        sqlite3_bind_text(statement, 1, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW)
            page = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return page;
}

bool zeroPage(const QString &path, qint64 page)
{
    QByteArray bytes = readAll(path);
    const qint64 size = bytes.isEmpty() ? 0 : pageSize(bytes);
    if (page < 1 || page * size > bytes.size())
        return false;
    bytes.replace((page - 1) * size, size, QByteArray(size, '\0'));
    return rewrite(path, bytes);
}

bool flipRowIdInIndex(const QString &path, const QString &index)
{
    const qint64 page = rootPage(path, index);
    QByteArray bytes = readAll(path);
    if (page < 2 || bytes.isEmpty())
        return false;
    const qint64 start = (page - 1) * pageSize(bytes);
    const char leafIndexPage = 0x0a;
    const quint16 cells = readUint16(bytes, start + 3);
    if (bytes.at(start) != leafIndexPage || cells == 0)
        return false;
    qint64 at = start + readUint16(bytes, start + 8 + 2 * (cells / 2));
    const quint64 payloadSize = readVarint(bytes, at);
    const qint64 payload = at;
    const quint64 headerSize = readVarint(bytes, at);
    quint64 lastType = 0;
    while (at < payload + static_cast<qint64>(headerSize))
        lastType = readVarint(bytes, at);
    // Row ids 0 and 1 are stored without bytes; an integer of 1 to 8 bytes ends the entry.
    if (lastType < 1 || lastType > 6)
        return false;
    bytes[payload + static_cast<qint64>(payloadSize) - 1] ^= 1;
    return rewrite(path, bytes);
}

} // namespace PageDamage
