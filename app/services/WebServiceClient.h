#pragma once

#include "PeriodClock.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

// The door to the program's web service: the "Settings" list it is read from, the signed start
// of every request, and the sending of one request whose answer is handled on the main thread.
// Neither the key nor the signature is ever logged or shown.
namespace WebServiceClient {

// The "Settings" list of the application bundle, read afresh each time; empty when missing.
QVariantMap settings();
// Tests read the list from a source of their own; an empty function goes back to the bundle.
void setSettingsSource(std::function<QVariantMap()> source);

// What every request starts from: the service's base address and the signature of this hour.
struct Call
{
    QString server;
    QString signature;
};

// Nothing when the list lacks "app_key" or "server" (a broken installation): no request is sent.
std::optional<Call> prepareCall(const PeriodClock &clock = PeriodClock::system());

// The base followed directly by the path and query; invalid unless it is an http(s) address
// with a host.
QUrl address(const Call &call, const QString &pathAndQuery);

// `status` is the HTTP status, 0 when no answer came (no connection, time-out).
using Completion = std::function<void(int status, const QByteArray &body)>;

// Sends one request and returns at once; the completion runs later on the main thread.
void send(const QUrl &url, const QByteArray &method, const QByteArray &body, Completion completion);

// Requests sent whose completion has not run yet.
int pendingRequests();

} // namespace WebServiceClient
