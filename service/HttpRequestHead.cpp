#include "HttpRequestHead.h"

#include <QList>

namespace {

bool readRequestLine(const QByteArray &line, HttpRequestHead &head)
{
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3 || parts[0].isEmpty() || !parts[1].startsWith('/') ||
        !parts[2].startsWith("HTTP/1."))
        return false;
    head.method = parts[0];
    head.url = QUrl::fromEncoded(parts[1]);
    return head.url.isValid();
}

bool readHeader(const QByteArray &line, HttpRequestHead &head)
{
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return false;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    // Two differing lengths make the body's end a guess; such a request is refused.
    if (head.headers.contains(name) && name == "content-length" && head.headers.value(name) != value)
        return false;
    head.headers.insert(name, value);
    return true;
}

bool readBodyLength(HttpRequestHead &head)
{
    if (head.headers.contains("transfer-encoding")) {
        head.chunked = true;
        return true;
    }
    if (!head.headers.contains("content-length"))
        return true;
    bool isNumber = false;
    head.contentLength = head.headers.value("content-length").toLongLong(&isNumber);
    return isNumber && head.contentLength >= 0;
}

} // namespace

std::optional<HttpRequestHead> HttpRequestHead::parse(const QByteArray &bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    HttpRequestHead head;
    if (lines.isEmpty() || !readRequestLine(lines.first().trimmed(), head))
        return std::nullopt;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (!line.isEmpty() && !readHeader(line, head))
            return std::nullopt;
    }
    if (!readBodyLength(head))
        return std::nullopt;
    return head;
}
