#pragma once

#include <QByteArray>

// A client that sends a request head and then streams a body in chunks, the way a large upload
// arrives, until the server answers or closes. It watches this process's resident memory while
// it sends, so a test can tell whether the server held the body.
struct StreamedUpload
{
    QByteArray answer; // what the server sent back, head and body
    qint64 bodyBytesSent = 0;
    qint64 peakGrowthBytes = 0; // resident memory above the level before the upload

    static StreamedUpload send(quint16 port, const QByteArray &head, qint64 bodyBytes);

    // This process's resident memory now.
    static qint64 residentBytes();
};
