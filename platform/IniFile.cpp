#include "IniFile.h"

#include "IniValue.h"
#include "SettingsFile.h"

#include <QHash>
#include <QMap>

namespace IniFile {

namespace {

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

bool isSpecial(char ch)
{
    return ch == '\n' || ch == '\r' || ch == '"' || ch == ';' || ch == '=' || ch == '\\';
}

// One line of the file: blanks before it and comment lines skipped, a line end inside quotes or
// after a backslash kept in it, an unquoted ';' ending it; `equals` is the first unquoted '='.
struct Line
{
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1;
};

// The line that starts at `at`, `at` moved past it; false at the end of the bytes.
bool nextLine(QByteArrayView data, qsizetype &at, Line &line)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    line.start = at;
    while (line.start < size && isBlank(data.at(line.start)))
        ++line.start;
    qsizetype i = line.start;
    while (i < size) {
        while (i < size && !isSpecial(data.at(i)))
            ++i;
        if (i == size)
            break;
        const char ch = data.at(i++);
        if (ch == '=') {
            if (!inQuotes && line.equals == -1)
                line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (i == line.start + 1) { // ';' opens a comment line
            while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                ++i;
            while (i < size && isBlank(data.at(i)))
                ++i;
            line.start = i;
        } else if (!inQuotes) { // ';' ends the line
            --i;
            break;
        }
    }
    at = i;
    line.length = i - line.start;
    return line.length > 0;
}

// The prefix of the keys under a section header's name: none for "General", "General/" for
// "%General".
QString sectionPrefix(QByteArrayView header)
{
    qsizetype close = header.indexOf(']');
    if (close < 0)
        close = header.size();
    const QByteArrayView name = header.first(close).sliced(1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1)) + u'/';
    return IniValue::key(name) + u'/';
}

// The lines of each section, by its key prefix: a section named again goes on where it ended.
QMap<QString, QByteArray> sections(QByteArrayView data)
{
    QMap<QString, QByteArray> found;
    QString current;
    qsizetype currentStart = 0;
    // A byte-order mark is passed over in looking for sections, yet kept in the first one's lines:
    // a key there drops it as it is decoded.
    qsizetype at = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    Line line;
    const auto endCurrent = [&](qsizetype end) {
        QByteArray &lines = found[current];
        if (!lines.isEmpty())
            lines.append('\n');
        lines += data.first(end).sliced(currentStart);
    };
    while (nextLine(data, at, line)) {
        if (data.at(line.start) != '[')
            continue;
        endCurrent(line.start);
        current = sectionPrefix(data.sliced(line.start, line.length));
        currentStart = at;
    }
    endCurrent(line.start);
    return found;
}

// The key QSettings looks a key up by: no '/' at either end, none twice in a row.
QString normalized(const QString &key)
{
    QString result;
    result.reserve(key.size());
    for (const QChar ch : key) {
        if (ch != u'/' || (!result.isEmpty() && !result.endsWith(u'/')))
            result += ch;
    }
    if (result.endsWith(u'/'))
        result.chop(1);
    return result;
}

bool isNormal(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') &&
           !key.contains(QLatin1String("//"));
}

// Each key as QSettings lists it, with the value QSettings gives for it: that of the key it is
// looked up by, none for an empty one.
void asLookedUp(QVariantMap &settings)
{
    QVariantMap odd;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        if (!isNormal(it.key()))
            odd.insert(it.key(), it.key().isEmpty() ? QVariant() : settings.value(normalized(it.key())));
    }
    for (auto it = odd.cbegin(); it != odd.cend(); ++it)
        settings.insert(it.key(), *it);
}

// What a value takes in the settings file at least; one looked up by another key may take the
// least any value does.
qint64 leastSize(const QString &key, const QVariant &value)
{
    return SettingsFile::leastSize(key, isNormal(key) ? value : QVariant());
}

} // namespace

std::optional<QVariantMap> read(QByteArrayView bytes, qint64 room, qint64 *entriesRead)
{
    // Gathered unsorted: a file whose settings cannot fit is given up before any is sorted.
    QHash<QString, QVariant> settings;
    qint64 taken = 0;
    qint64 read = 0;
    const QMap<QString, QByteArray> all = sections(bytes);
    for (auto section = all.cbegin(); section != all.cend() && taken <= room; ++section) {
        const QByteArrayView data = *section;
        qsizetype at = 0;
        Line line;
        while (taken <= room && nextLine(data, at, line)) {
            if (line.equals == -1)
                continue; // a comment, or no setting
            const QByteArrayView text = data.sliced(line.start, line.length);
            const qsizetype equals = line.equals - line.start;
            QString key = IniValue::key(text.first(equals).trimmed());
            if (!section.key().isEmpty())
                key.prepend(section.key());
            QVariant value = IniValue::value(text.sliced(equals + 1));
            ++read;
            taken += leastSize(key, value);
            const auto held = settings.find(key);
            if (held == settings.end()) {
                settings.emplace(std::move(key), std::move(value));
                continue;
            }
            taken -= leastSize(key, *held);
            *held = std::move(value);
        }
    }
    if (entriesRead)
        *entriesRead = read;
    if (taken > room)
        return std::nullopt;
    QVariantMap sorted;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        sorted.insert(it.key(), *it);
    asLookedUp(sorted);
    return sorted;
}

} // namespace IniFile
