#pragma once

#include "CurrencyRateBook.h"
#include <CatalogController.h>

#include <NotificationCenter.h>

#include <QPointer>

class CurrencyView;

// The currency-rate catalog: loads the rows into its page, takes typed rates (numbers above
// 0 only), applies them in one transaction, asks for a rate download and shows when the last
// one arrived.
class CurrencyViewController : public CatalogController
{
    Q_OBJECT

public:
    explicit CurrencyViewController(CurrencyView *view, QObject *parent = nullptr);
    ~CurrencyViewController() override;

    CurrencyView *view() const { return m_view; }
    CurrencyRateBook &book() { return m_book; }

    void prepareCurrencies();
    // A rate typed into a row: taken and Apply enabled, or refused and nothing changes.
    bool rateEdited(Currency *row, const QVariant &value);
    // Stores the typed rates; Apply is disabled afterwards, stored or not.
    void applyChanges();
    // A download against the project's default currency; the answer arrives as
    // CurrencyUpdatedNotification.
    void updateRates();
    // Tells the money editors to read the rates again.
    void updateCurrencies();
    QDateTime getLastUpdate() const { return m_book.lastUpdate(); }

private:
    void changeRates();
    void showLastUpdate();

    CurrencyRateBook m_book;
    QPointer<CurrencyView> m_view;
    Subscription m_ratesUpdated;
};
