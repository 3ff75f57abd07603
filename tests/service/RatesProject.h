#pragma once

#include "Connector.h"
#include "Params.h"

#include <memory>

// A project file of its own with a parameters row and the 13 currency rows (row k holds
// currency k at rate 1), read through a connector of its own.
class RatesProject
{
public:
    explicit RatesProject(qint64 defaultCurrency);
    ~RatesProject();

    bool isReady() const { return m_ready; }
    Connector &connector() { return m_connector; }
    std::unique_ptr<Params> params();
    double rateOf(qint64 currencyRow);
    // The stored rates of rows 1 to 13.
    QList<double> rates();

private:
    Connector m_connector;
    bool m_ready = false;
};
