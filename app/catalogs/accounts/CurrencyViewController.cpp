#include "CurrencyViewController.h"

#include "Constants.h"
#include "CurrencyRatesDownload.h"
#include "CurrencyView.h"
#include "Formatting.h"
#include "Params.h"

#include <Connector.h>

#include <QLabel>
#include <QPushButton>

CurrencyViewController::CurrencyViewController(CurrencyView *view, QObject *parent)
    : CatalogController(parent), m_book(connector()), m_view(view),
      m_ratesUpdated(notificationCenter().observe(CurrencyUpdatedNotification,
                                                  [this](const Notification &) { changeRates(); }))
{
    if (!m_view)
        return;
    m_view->setController(this);
    connect(m_view->applyButton(), &QPushButton::clicked, this, &CurrencyViewController::applyChanges);
    connect(m_view->updateButton(), &QPushButton::clicked, this, &CurrencyViewController::updateRates);
    showLastUpdate();
}

CurrencyViewController::~CurrencyViewController() = default;

void CurrencyViewController::prepareCurrencies()
{
    m_book.load();
    if (m_view)
        m_view->reloadData();
}

bool CurrencyViewController::rateEdited(Currency *row, const QVariant &value)
{
    if (!m_book.setRate(static_cast<int>(m_book.currencies().indexOf(row)), value))
        return false;
    if (m_view)
        m_view->applyButton()->setEnabled(true);
    return true;
}

void CurrencyViewController::applyChanges()
{
    if (!m_book.apply()) {
        if (m_view)
            m_view->reloadData();
        refuseWrite();
    }
    if (m_view)
        m_view->applyButton()->setEnabled(false);
}

void CurrencyViewController::updateRates()
{
    if (const std::unique_ptr<Params> params = connector().get<Params>(1))
        CurrencyRatesDownload::updateCurrencies(connector(), *params);
}

void CurrencyViewController::updateCurrencies()
{
    notificationCenter().post(CurrencyChangedNotification);
}

void CurrencyViewController::changeRates()
{
    prepareCurrencies();
    showLastUpdate();
}

void CurrencyViewController::showLastUpdate()
{
    if (!m_view)
        return;
    // A project whose rates were never downloaded has no date to show, not the start of 1970.
    const QDateTime updated = getLastUpdate();
    m_view->lastUpdateDate()->setText(updated.toSecsSinceEpoch() > 0 ? Formatting::shortDateTimeText(updated)
                                                                     : QString());
}
