#include "PropertyListRepeats.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using Span = std::pair<qint64, qint64>; // characters [first, second) of the decoded text

// One open element. In a dictionary, entries alternate a key and its value.
struct Frame
{
    bool isDictionary = false;
    std::optional<QString> key; // read, its value not yet
    qint64 keyStart = 0;
    QHash<QString, Span> entries;
};

class RepeatFinder
{
public:
    explicit RepeatFinder(const QString &text) : m_text(text), m_reader(text) {}

    // The entries to take out; nothing when the list is not one this finder can judge.
    std::optional<QList<Span>> earlierEntries()
    {
        while (!m_reader.atEnd()) {
            const qint64 start = m_reader.characterOffset();
            const QXmlStreamReader::TokenType token = m_reader.readNext();
            if (token == QXmlStreamReader::StartElement && !open(start))
                return std::nullopt;
            if (token == QXmlStreamReader::EndElement && !close())
                return std::nullopt;
        }
        if (m_reader.hasError())
            return std::nullopt;
        return m_earlier;
    }

private:
    bool open(qint64 start)
    {
        const bool isKey = m_reader.name() == QLatin1String("key");
        if (!m_frames.isEmpty() && m_frames.last().isDictionary) {
            Frame &dictionary = m_frames.last();
            if (isKey == dictionary.key.has_value())
                return false; // a key after a key, or a value without one
            if (isKey) {
                // Text before a tag may have been read up to its '<' already.
                dictionary.keyStart = m_text.lastIndexOf(QLatin1Char('<'), start);
                dictionary.key = m_reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                return !m_reader.hasError();
            }
        }
        m_frames.append(Frame{m_reader.name() == QLatin1String("dict"), std::nullopt, 0, {}});
        return true;
    }

    bool close()
    {
        if (m_frames.isEmpty())
            return false;
        if (m_frames.takeLast().key)
            return false; // a key left without a value
        if (m_frames.isEmpty() || !m_frames.last().isDictionary)
            return true;
        Frame &dictionary = m_frames.last();
        const Span entry{dictionary.keyStart, m_reader.characterOffset()};
        auto known = dictionary.entries.find(*dictionary.key);
        if (known != dictionary.entries.end()) {
            m_earlier.append(*known);
            *known = entry;
        } else {
            dictionary.entries.insert(*dictionary.key, entry);
        }
        dictionary.key.reset();
        return true;
    }

    const QString &m_text;
    QXmlStreamReader m_reader;
    QList<Frame> m_frames;
    QList<Span> m_earlier;
};

// The text without the spans; a span inside another that goes is gone with it.
QString without(const QString &text, QList<Span> spans)
{
    std::sort(spans.begin(), spans.end());
    QString kept;
    kept.reserve(text.size());
    qint64 at = 0;
    for (const Span &span : spans) {
        if (span.first < at)
            continue;
        kept += QStringView(text).mid(at, span.first - at);
        at = span.second;
    }
    kept += QStringView(text).mid(at);
    return kept;
}

} // namespace

namespace PropertyListRepeats {

QByteArray withoutEarlierEntries(const QByteArray &data)
{
    if (data.startsWith("bplist"))
        return data;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(data);
    if (utf8.hasError())
        return data;
    const std::optional<QList<Span>> earlier = RepeatFinder(text).earlierEntries();
    if (!earlier || earlier->isEmpty())
        return data;
    return without(text, *earlier).toUtf8();
}

} // namespace PropertyListRepeats
