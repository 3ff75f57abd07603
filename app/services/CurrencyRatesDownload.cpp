#include "CurrencyRatesDownload.h"

#include "Connector.h"
#include "Constants.h"
#include "Currency.h"
#include "CurrencyStruct.h"
#include "NotificationCenter.h"
#include "Params.h"
#include "ProjectIdentity.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

constexpr qint64 parametersRow = 1;

// A rate is stored only when it is a finite number that stays above 0 once rounded.
void storeRate(Connector &connector, Currency &row, const QJsonValue &rate)
{
    if (!rate.isDouble() || !std::isfinite(rate.toDouble()) || rate.toDouble() <= 0)
        return;
    row.setRate(rate.toDouble());
    if (row.rate() > 0)
        connector.update(row);
}

} // namespace

QUrl CurrencyRatesDownload::ratesAddress(const WebServiceClient::Call &call, qint64 defaultCurrency)
{
    const qint64 code = CurrencyStruct::typeFromInt(defaultCurrency).rawValue();
    return WebServiceClient::address(call, QStringLiteral("/rates/?currency=") + QString::number(code) +
                                               QStringLiteral("&appkey=") + call.signature);
}

bool CurrencyRatesDownload::updateCurrencies(Connector &connector, const Params &params,
                                             const PeriodClock &clock, std::function<void()> failed)
{
    const std::optional<WebServiceClient::Call> call = WebServiceClient::prepareCall(clock);
    const QUrl url = call ? ratesAddress(*call, params.defaultCurrency()) : QUrl();
    if (url.isEmpty())
        return false;
    const QString project = ProjectIdentity::current();
    const qint64 requestedDefault = params.defaultCurrency();
    // The clock is not kept: its owner may be gone when the answer comes.
    WebServiceClient::send(
        url, "GET", {}, [&connector, project, requestedDefault, failed](int status, const QByteArray &body) {
            if (ProjectIdentity::current() != project)
                return;
            const bool applied = status == 200 && ratesReceived(connector, requestedDefault, body);
            if (!applied && failed)
                failed();
        });
    return true;
}

bool CurrencyRatesDownload::ratesReceived(Connector &connector, qint64 requestedDefault,
                                          const QByteArray &body, const PeriodClock &clock)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject rates = document.object();
    if (!document.isObject() || rates.isEmpty())
        return false;
    // Read afresh: the parameters may have changed while the request ran; rates against
    // another default currency than the one asked for would be wrong.
    const std::unique_ptr<Params> params = connector.get<Params>(parametersRow);
    if (!params || params->defaultCurrency() != requestedDefault)
        return false;
    for (const std::unique_ptr<Currency> &row :
         connector.freeSQL<Currency>(QStringLiteral("WHERE id!=?"), {requestedDefault}))
        storeRate(connector, *row, rates.value(QString::number(row->id())));
    params->setLastCurrencyUpdate(clock.now().toSecsSinceEpoch());
    connector.update(*params);
    NotificationCenter::defaultCenter().post(CurrencyUpdatedNotification);
    return true;
}
