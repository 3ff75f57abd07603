#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QUrl>

#include <functional>

// One request to a service on this machine, waited for in a local event loop with a bounded
// transfer time, so a test never hangs on a silent server.
struct LoopbackAnswer
{
    int status = 0; // 0: no answer
    QByteArray body;
};

LoopbackAnswer exchange(const QByteArray &method, const QUrl &url, const QByteArray &body = {});

// Runs the event loop until `done` holds or the bound passes; whether `done` came true.
bool waitUntil(const std::function<bool()> &done);
