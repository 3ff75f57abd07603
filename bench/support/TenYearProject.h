#pragma once

#include "PeriodClock.h"
#include "PostingInputs.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Connector;
class DocumentModel;
class PostingEngine;
class RecordStore;

// Writes a project as years of use leave it: catalogs (products, counterparties, employees,
// accounts in three currencies, warehouses) and documents confirmed one by one through the
// posting engine over ten years, so month closings with their stock snapshots happen on the
// way and every stored balance, stock level, debt and counter is what posting made of the
// documents. Purchases of five rows, sales of what the warehouse holds, receipts and payments
// that never exceed what is owed, salaries, payments of spending items (constant and variable)
// and fixed-asset purchases. The next document is
// chosen from what the project holds, so a project can be continued after any interruption.
class TenYearProject
{
public:
    struct Settings
    {
        int documents = 100000;
        int products = 1000;
        int contragents = 200;
        int employees = 20;
        int accounts = 10;
        int warehouses = 5;
        int spendingTypes = 4;
        int spendingItems = 12;
        int rowsPerDocument = 5;
        int years = 10;
        // Documents run from `years` before this instant up to it.
        QDateTime end = QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());
    };

    TenYearProject(Connector &connector, const Settings &settings);
    ~TenYearProject();

    // A new project at the path with its catalogs; no document yet.
    bool create(const QString &path);
    // Makes the project file of that many documents once (kept for later runs); false when
    // it could not be made. Generation need not be durable.
    static bool ensureFile(const QString &path, int documents);
    // Gives the accounts' three currencies rates against the default currency (US dollars), as a
    // rate download leaves them, so reports that convert money convert it; false when not stored.
    static bool storeRates(Connector &connector);
    // Opens a project made by create() to continue it.
    bool open(const QString &path);
    // Confirms the next document; its id, or 0 when posting refused it (see lastAlert()).
    qint64 postNext();
    // Confirms documents until the project holds `settings.documents`; false on a refusal.
    bool fill(const std::function<void(int)> &progress = {});

    // The document postNext() would confirm; for latency measurements also the next purchase, or a sale to a
    // counterparty the project owes (so the sale settles open purchases), dated next; confirm() posts it and
    // counts it.
    std::unique_ptr<DocumentModel> prepareNext();
    std::unique_ptr<DocumentModel> preparePurchase();
    // The next purchase, from that counterparty and for that sum (a purchase that settles its open sales).
    std::unique_ptr<DocumentModel> preparePurchase(qint64 contragent, double sum);
    std::unique_ptr<DocumentModel> prepareSettlingSale();
    bool confirm(DocumentModel &document);

    int documentCount() const;
    QString lastAlert() const;
    // When the next document is dated (and the clock stands just after it).
    QDateTime nextDate() const;

private:
    class Inputs;
    struct Choice;

    bool addCatalogs();
    bool addSpendingCatalog();
    std::unique_ptr<DocumentModel> nextDocument(int index);
    std::unique_ptr<DocumentModel> purchase(int index);
    std::unique_ptr<DocumentModel> sale(int index, qint64 contragent = 0);
    void dateNext(DocumentModel &document);
    std::unique_ptr<DocumentModel> receipt(int index);
    std::unique_ptr<DocumentModel> payment(int index);
    std::unique_ptr<DocumentModel> salary(int index);
    std::unique_ptr<DocumentModel> spendingPayment(int index);
    std::unique_ptr<DocumentModel> assetPurchase(int index);
    qint64 idAt(const char *table, int index) const;
    qint64 count(const QString &sql) const;

    Connector &m_connector;
    Settings m_settings;
    std::unique_ptr<FixedPeriodClock> m_clock;
    std::unique_ptr<Inputs> m_inputs;
    std::unique_ptr<RecordStore> m_store;
    std::unique_ptr<PostingEngine> m_engine;
    int m_posted = 0;
};
