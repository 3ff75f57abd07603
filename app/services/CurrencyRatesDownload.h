#pragma once

#include "PeriodClock.h"
#include "WebServiceClient.h"

#include <QByteArray>
#include <QUrl>

#include <functional>

class Connector;
class Params;

// Downloads the exchange rates against the project's default currency, stores them in the
// project's Currency rows, stamps Params.lastCurrencyUpdate and posts CurrencyUpdatedNotification.
// Only the rates and the stamp change: every other field is written back as stored.
class CurrencyRatesDownload
{
public:
    // "server" + "/rates/?currency=" + the currency number + "&appkey=" + signature; a stored
    // default outside 1 to 13 asks for USD.
    static QUrl ratesAddress(const WebServiceClient::Call &call, qint64 defaultCurrency);

    // Starts the request (signed by the clock's hour) and returns at once; false when nothing
    // was sent (the "Settings" list is broken). The answer is applied through `connector`, which
    // must outlive the request, and only while the same project is open; `failed` runs when the
    // answer for that project brings no usable rates (no answer, another status, a bad body).
    static bool updateCurrencies(Connector &connector, const Params &params,
                                 const PeriodClock &clock = PeriodClock::system(),
                                 std::function<void()> failed = {});

    // Applies an answer to a request made while the stored default currency was
    // `requestedDefault`: true, after posting the notification, when the body was a non-empty
    // JSON object and the project still has that default currency.
    static bool ratesReceived(Connector &connector, qint64 requestedDefault, const QByteArray &body,
                              const PeriodClock &clock = PeriodClock::system());
};
