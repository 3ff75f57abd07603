#pragma once

#include "CurrencyRateBook.h"

#include <ListCatalogController.h>
#include <NotificationCenter.h>

class CurrencyView;

// The currency-rate catalog: its rows are the rate book's (in storage order, sorted by the
// book's own keys), rates are typed in place (numbers above 0 only) and applied in one
// transaction; it asks for a rate download and shows when the last one arrived.
class CurrencyViewController : public ListCatalogController
{
    Q_OBJECT

public:
    explicit CurrencyViewController(CurrencyView *view, QObject *parent = nullptr);

    CurrencyView *view() const;
    CurrencyRateBook &book() { return m_book; }

    void prepareCurrencies() { load(); }
    void load() override;
    void sortRecords(const QString &key, bool ascending) override;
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
    QList<QObject *> rows() const;
    void changeRates();
    void showLastUpdate();

    CurrencyRateBook m_book;
    Subscription m_ratesUpdated;
};
