#pragma once

#include <QByteArray>
#include <QHash>
#include <QUrl>

#include <optional>

// The request line and headers of one HTTP/1.x request, read before any of its body.
struct HttpRequestHead
{
    QByteArray method;
    QUrl url;                              // path and query as the request line gave them
    QHash<QByteArray, QByteArray> headers; // names in lower case
    qint64 contentLength = 0;
    bool chunked = false; // a body without a declared length

    // The bytes before the blank line; nothing when they are no HTTP/1.x request head.
    static std::optional<HttpRequestHead> parse(const QByteArray &head);
};
