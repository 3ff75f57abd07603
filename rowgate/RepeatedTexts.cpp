#include "RepeatedTexts.h"

#include "SqlValues.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>

const QString &RepeatedTexts::text(sqlite3_stmt *statement, int column)
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    const int size = bytes ? sqlite3_column_bytes(statement, column) : 0;
    if (static_cast<size_t>(column) >= m_last.size())
        m_last.resize(column + 1);
    Last &last = m_last[column];
    if (last.unshared > 0) {
        --last.unshared;
        last.read = false; // the bytes kept are no longer this text's
        last.text = decoded(bytes, size);
        return last.text;
    }
    const bool null = bytes == nullptr;
    const bool same = last.read && last.null == null && last.bytes.size() == static_cast<size_t>(size) &&
                      std::memcmp(last.bytes.data(), bytes ? bytes : "", size) == 0;
    if (same) {
        last.changes = 0;
        return last.text;
    }
    last.read = true;
    last.null = null;
    last.bytes.assign(bytes ? bytes : "", size);
    last.text = decoded(bytes, size);
    // A column that keeps changing (names, codes) is decoded without comparing for a while; two
    // rows compared after that tell whether it repeats again.
    if (++last.changes >= changesBeforeUnshared) {
        last.unshared = rowsUnshared;
        last.changes = changesBeforeUnshared - 2;
    }
    return last.text;
}

QString RepeatedTexts::decoded(const char *bytes, int size)
{
    return bytes ? SqlValues::utf8Text(bytes, size) : QString();
}

bool RepeatedTexts::isAscii(const char *bytes, int size)
{
    // Eight bytes at a time: a text column is read for every row of a large read.
    constexpr std::uint64_t highBits = 0x8080808080808080ULL;
    int i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        if (word & highBits)
            return false;
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    }
    return true;
}
