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
    : ListCatalogController(Currency::staticMetaObject, parent), m_book(connector()),
      m_ratesUpdated(notificationCenter().observe(CurrencyUpdatedNotification,
                                                  [this](const Notification &) { changeRates(); }))
{
    setListPage(view);
    if (!view)
        return;
    connect(view->applyButton(), &QPushButton::clicked, this, &CurrencyViewController::applyChanges);
    connect(view->updateButton(), &QPushButton::clicked, this, &CurrencyViewController::updateRates);
    showLastUpdate();
}

CurrencyView *CurrencyViewController::view() const
{
    return static_cast<CurrencyView *>(listPage());
}

QList<QObject *> CurrencyViewController::rows() const
{
    const QList<Currency *> currencies = m_book.currencies();
    return {currencies.cbegin(), currencies.cend()};
}

void CurrencyViewController::load()
{
    m_book.load();
    showList(rows(), false);
}

void CurrencyViewController::sortRecords(const QString &key, bool ascending)
{
    m_book.sort(key, ascending);
    showList(rows(), true);
}

bool CurrencyViewController::rateEdited(Currency *row, const QVariant &value)
{
    if (!m_book.setRate(static_cast<int>(m_book.currencies().indexOf(row)), value))
        return false;
    if (view())
        view()->applyButton()->setEnabled(true);
    return true;
}

void CurrencyViewController::applyChanges()
{
    if (!m_book.apply()) {
        showList(rows(), false);
        refuseWrite(m_book.refusal());
    }
    if (view())
        view()->applyButton()->setEnabled(false);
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
    load();
    showLastUpdate();
}

void CurrencyViewController::showLastUpdate()
{
    if (!view())
        return;
    // A project whose rates were never downloaded has no date to show, not the start of 1970.
    const QDateTime updated = getLastUpdate();
    view()->lastUpdateDate()->setText(updated.toSecsSinceEpoch() > 0 ? Formatting::shortDateTimeText(updated)
                                                                     : QString());
}
