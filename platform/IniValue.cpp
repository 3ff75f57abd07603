#include "IniValue.h"

#include <QDataStream>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringConverter>
#include <QStringList>

#include <cstring>
#include <optional>

namespace IniValue {

namespace {

// Reads a value's text, or the list its unquoted commas part, byte by byte as QSettings does:
// blanks at either end of an unquoted part dropped, escapes read, the rest decoded as UTF-8 by one
// decoder across the pieces between escapes.
class ValueText
{
public:
    explicit ValueText(QByteArrayView text) : m_text(text) {}

    // True when the value is a list (its parts in `parts`), else its text is in `text`.
    bool read(QString &text, QStringList &parts);

private:
    enum class State { SkipBlanks, Plain, Hex, Octal, End };

    State skipBlanks();
    State plain();
    State escape();
    State digits(int bitsPerDigit, const char *digits);
    void chopBlanks();

    QByteArrayView m_text;
    qsizetype m_at = 0;
    QString m_current;
    QStringList m_parts;
    bool m_isList = false;
    bool m_inQuotes = false;
    bool m_partQuoted = false;
    char16_t m_escaped = 0;
    qsizetype m_chopLimit = 0;
    QStringDecoder m_fromUtf8{QStringDecoder::Utf8};
};

bool ValueText::read(QString &text, QStringList &parts)
{
    State state = State::SkipBlanks;
    while (state != State::End) {
        switch (state) {
        case State::SkipBlanks:
            state = skipBlanks();
            break;
        case State::Plain:
            state = plain();
            break;
        case State::Hex:
            state = digits(4, "0123456789ABCDEF");
            break;
        case State::Octal:
            state = digits(3, "01234567");
            break;
        case State::End:
            break;
        }
    }
    if (m_isList)
        m_parts.append(m_current);
    text = m_current;
    parts = m_parts;
    return m_isList;
}

ValueText::State ValueText::skipBlanks()
{
    while (m_at < m_text.size() && (m_text.at(m_at) == ' ' || m_text.at(m_at) == '\t'))
        ++m_at;
    return State::Plain;
}

ValueText::State ValueText::plain()
{
    m_chopLimit = m_current.size();
    while (m_at < m_text.size()) {
        const char ch = m_text.at(m_at);
        if (ch == '\\') {
            const State next = escape();
            if (next != State::Plain)
                return next;
            continue;
        }
        if (ch == '"') {
            ++m_at;
            m_partQuoted = true;
            m_inQuotes = !m_inQuotes;
            if (!m_inQuotes)
                return State::SkipBlanks;
            continue;
        }
        if (ch == ',' && !m_inQuotes) {
            if (!m_partQuoted)
                chopBlanks();
            m_isList = true;
            m_parts.append(m_current);
            m_current.clear();
            m_partQuoted = false;
            ++m_at;
            return State::SkipBlanks;
        }
        qsizetype end = m_at + 1;
        while (end < m_text.size() && m_text.at(end) != '\\' && m_text.at(end) != '"' &&
               m_text.at(end) != ',')
            ++end;
        m_current += m_fromUtf8(m_text.sliced(m_at, end - m_at));
        m_at = end;
    }
    if (!m_partQuoted)
        chopBlanks();
    return State::End;
}

// At a backslash: the escape read, and the state to go on in (Plain starts a new stretch whose
// trailing blanks may be dropped).
ValueText::State ValueText::escape()
{
    static constexpr char letters[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                          {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                          {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    ++m_at;
    if (m_at >= m_text.size())
        return State::End; // a last backslash keeps the blanks before it
    const char ch = m_text.at(m_at++);
    for (const auto &letter : letters) {
        if (ch == letter[0]) {
            m_current += QLatin1Char(letter[1]);
            m_chopLimit = m_current.size();
            return State::Plain;
        }
    }
    if (ch == 'x') {
        m_escaped = 0;
        if (m_at >= m_text.size())
            return State::End;
        const char first = m_text.at(m_at);
        if ((first >= '0' && first <= '9') || (first >= 'a' && first <= 'f') ||
            (first >= 'A' && first <= 'F'))
            return State::Hex;
    } else if (ch >= '0' && ch <= '7') {
        m_escaped = char16_t(ch - '0');
        return State::Octal;
    } else if (ch == '\n' || ch == '\r') {
        // A line continued: \n, \r, \r\n and \n\r each end a line.
        if (m_at < m_text.size()) {
            const char next = m_text.at(m_at);
            if ((next == '\n' || next == '\r') && next != ch)
                ++m_at;
        }
    }
    // Any other escaped character is dropped.
    m_chopLimit = m_current.size();
    return State::Plain;
}

// The digits of a hex or octal escape, as many as follow, the value kept in 16 bits.
ValueText::State ValueText::digits(int bitsPerDigit, const char *digits)
{
    while (m_at < m_text.size()) {
        char ch = m_text.at(m_at);
        if (ch >= 'a')
            ch = char(ch - ('a' - 'A'));
        const char *digit = ch != '\0' ? std::strchr(digits, ch) : nullptr;
        if (!digit) {
            m_current += QChar(m_escaped);
            return State::Plain;
        }
        m_escaped = char16_t((m_escaped << bitsPerDigit) + (digit - digits));
        ++m_at;
    }
    m_current += QChar(m_escaped);
    return State::End;
}

void ValueText::chopBlanks()
{
    qsizetype last = m_current.size() - 1;
    while (last >= m_chopLimit && (m_current.at(last) == u' ' || m_current.at(last) == u'\t'))
        m_current.truncate(last--);
}

// The numbers of "@Rect(…)", "@Size(…)" or "@Point(…)", parted by blanks.
QStringList arguments(const QString &text, qsizetype open)
{
    QStringList result;
    QString item;
    for (qsizetype at = open + 1; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c == u')') {
            result.append(item);
        } else if (c == u' ') {
            result.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return result;
}

QVariant streamed(const QString &text, qsizetype offset, QDataStream::Version version)
{
    QByteArray bytes = QStringView(text).sliced(offset).toLatin1();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(version);
    QVariant result;
    stream >> result;
    return result;
}

// The value a marker names; nothing when the text names none (a wrong count of numbers too).
std::optional<QVariant> marked(const QString &text)
{
    const auto startsWith = [&text](const char *marker) { return text.startsWith(QLatin1String(marker)); };
    if (startsWith("@ByteArray("))
        return QVariant(QStringView(text).sliced(11).chopped(1).toLatin1());
    if (startsWith("@String("))
        return QVariant(QStringView(text).sliced(8).chopped(1).toString());
    if (startsWith("@Variant("))
        return streamed(text, 9, QDataStream::Qt_4_0);
    if (startsWith("@DateTime("))
        return streamed(text, 10, QDataStream::Qt_5_6);
    if (startsWith("@Rect(")) {
        const QStringList numbers = arguments(text, 5);
        if (numbers.size() == 4)
            return QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
    } else if (startsWith("@Size(")) {
        const QStringList numbers = arguments(text, 5);
        if (numbers.size() == 2)
            return QSize(numbers[0].toInt(), numbers[1].toInt());
    } else if (startsWith("@Point(")) {
        const QStringList numbers = arguments(text, 6);
        if (numbers.size() == 2)
            return QPoint(numbers[0].toInt(), numbers[1].toInt());
    } else if (text == QLatin1String("@Invalid()")) {
        return QVariant();
    }
    return std::nullopt;
}

QVariant ofText(const QString &text)
{
    if (!text.startsWith(u'@'))
        return text;
    if (text.endsWith(u')')) {
        if (std::optional<QVariant> value = marked(text))
            return *value;
    }
    if (text.startsWith(QLatin1String("@@")))
        return QVariant(text.sliced(1));
    return text;
}

QVariant ofList(const QStringList &parts)
{
    QStringList texts = parts;
    for (QString &text : texts) {
        if (!text.startsWith(u'@'))
            continue;
        if (text.size() < 2 || text.at(1) != u'@') {
            QVariantList values;
            values.reserve(parts.size());
            for (const QString &part : parts)
                values.append(ofText(part));
            return values;
        }
        text.remove(0, 1);
    }
    return texts;
}

} // namespace

QString key(QByteArrayView escaped)
{
    const QString decoded = QString::fromUtf8(escaped); // a byte-order mark at its start dropped
    const qsizetype size = decoded.size();
    QString result;
    result.reserve(size);
    qsizetype at = 0;
    while (at < size) {
        const QChar ch = decoded.at(at);
        if (ch == u'\\') {
            result += u'/';
            ++at;
            continue;
        }
        if (ch != u'%' || at == size - 1) {
            result += ch;
            ++at;
            continue;
        }
        const bool wide = decoded.at(at + 1) == u'U';
        const qsizetype first = at + (wide ? 2 : 1);
        const qsizetype count = wide ? 4 : 2;
        bool ok = false;
        const ushort code =
            first + count <= size ? QStringView(decoded).sliced(first, count).toUShort(&ok, 16) : 0;
        if (!ok) {
            result += u'%';
            ++at;
            continue;
        }
        result += QChar(code);
        at = first + count;
    }
    return result;
}

QVariant value(QByteArrayView escaped)
{
    QString text;
    QStringList parts;
    text.reserve(escaped.size());
    return ValueText(escaped).read(text, parts) ? ofList(parts) : ofText(text);
}

} // namespace IniValue
