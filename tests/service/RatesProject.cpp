#include "RatesProject.h"

#include "Currency.h"
#include "TestProject.h"

RatesProject::RatesProject(qint64 defaultCurrency)
{
    if (!m_connector.createDBWithPath(TestProject::freshPath()) ||
        !TestProject::createTables(m_connector, {&Params::staticMetaObject, &Currency::staticMetaObject}))
        return;
    Params params;
    params.setDefaultCurrency(defaultCurrency);
    params.setCompanyName(QStringLiteral("Trading House"));
    m_ready = m_connector.insert(params) == 1;
    for (qint64 code = 1; code <= 13; ++code) {
        Currency currency;
        currency.setCode(code);
        m_ready = m_ready && m_connector.insert(currency) == 1 && currency.id() == code;
    }
}

RatesProject::~RatesProject()
{
    m_connector.close();
}

std::unique_ptr<Params> RatesProject::params()
{
    return m_connector.get<Params>(1);
}

double RatesProject::rateOf(qint64 currencyRow)
{
    const std::unique_ptr<Currency> currency = m_connector.get<Currency>(currencyRow);
    return currency ? currency->rate() : -1;
}

QList<double> RatesProject::rates()
{
    QList<double> all;
    for (qint64 row = 1; row <= 13; ++row)
        all << rateOf(row);
    return all;
}
