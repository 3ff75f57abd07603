#include "TenYearProject.h"

#include "Account.h"
#include "BenchProject.h"
#include "Connector.h"
#include "Contragent.h"
#include "Currency.h"
#include "CurrencyStruct.h"
#include "Expend.h"
#include "ExpendType.h"
#include "Manager.h"
#include "MoneyDocument.h"
#include "Params.h"
#include "Period.h"
#include "PostingEngine.h"
#include "Product.h"
#include "ProductDocument.h"
#include "Property.h"
#include "PropertyDocument.h"
#include "RecordStore.h"
#include "Stock.h"
#include "StockRow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cmath>
#include <cstdio>

// The form values of the document being confirmed, and the clock that walks with the dates.
class TenYearProject::Inputs : public PostingInputs
{
public:
    explicit Inputs(const PeriodClock &clock) : m_clock(clock) {}

    double balanceDueValue = 0;
    double docSumValue = 0;
    QString alert;

    Decimal balanceDue() const override { return Decimal::fromDouble(balanceDueValue); }
    Decimal docSum() const override { return Decimal::fromDouble(docSumValue); }
    qint64 amortizationPeriod() const override { return 36; }
    qint64 deferment() const override { return 30; }
    void showAlert(const QString &text) override { alert = text; }
    void printLine(const QString &) const override {}
    const PeriodClock &clock() const override { return m_clock; }

private:
    const PeriodClock &m_clock;
};

namespace {

const QStringList catalogTables{"product", "contragent", "manager", "account", "stock"};

// Two decimals, rounded down, so a payment never exceeds what it is taken from.
double cents(double value)
{
    return std::floor(value * 100.0) / 100.0;
}

template <class Record, class Configure>
bool addNamed(Connector &connector, int count, const QString &name, const Configure &configure)
{
    bool stored = true;
    for (int i = 0; i < count; ++i) {
        Record record;
        record.setName(name.arg(i + 1));
        configure(record, i);
        stored = connector.insert(record) == 1 && stored;
    }
    return stored;
}

// The rows meeting `condition` from `key` = `from` on, in `key` order, else (none there) from the
// first: the generator walks round a table. `params` are the condition's own.
template <class Record>
std::vector<std::unique_ptr<Record>> roundFrom(Connector &connector, const QString &condition,
                                               const QVariantList &params, const char *key, qint64 from,
                                               int limit = 1)
{
    const QString order = QStringLiteral(" ORDER BY %1 LIMIT %2").arg(QLatin1String(key)).arg(limit);
    const QString where = QStringLiteral("WHERE ") + condition;
    auto rows = connector.freeSQLRowsOnly<Record>(
        where + QStringLiteral(" AND %1>=?").arg(QLatin1String(key)) + order, params + QVariantList{from});
    if (rows.empty())
        rows = connector.freeSQLRowsOnly<Record>(where + order, params);
    return rows;
}

std::unique_ptr<Account> richestAccount(Connector &connector)
{
    auto richest = connector.freeSQLRowsOnly<Account>(QStringLiteral("ORDER BY balance DESC LIMIT 1"), {});
    return richest.empty() ? nullptr : std::move(richest.front());
}

} // namespace

TenYearProject::TenYearProject(Connector &connector, const Settings &settings)
    : m_connector(connector), m_settings(settings),
      m_clock(std::make_unique<FixedPeriodClock>(settings.end, QTimeZone::utc())),
      m_inputs(std::make_unique<Inputs>(*m_clock)), m_store(std::make_unique<RecordStore>(connector)),
      m_engine(std::make_unique<PostingEngine>(*m_store, *m_inputs))
{}

TenYearProject::~TenYearProject() = default;

bool TenYearProject::ensureFile(const QString &path, int documents)
{
    if (QFileInfo::exists(path))
        return true;
    const QString partial = path + QStringLiteral(".partial");
    Connector::removeProjectFile(partial);
    Connector connector;
    Settings settings;
    settings.documents = documents;
    TenYearProject project(connector, settings);
    if (!project.create(partial))
        return false;
    connector.execService(QStringLiteral("PRAGMA synchronous=OFF"));
    QElapsedTimer timer;
    timer.start();
    std::fprintf(stderr, "generating %d documents into %s\n", documents, qPrintable(path));
    const bool filled = project.fill([&](int done) {
        if (done % 10000 == 0)
            std::fprintf(stderr, "  %d documents, %.0f s\n", done, timer.elapsed() / 1000.0);
    });
    if (!filled) {
        std::fprintf(stderr, "posting refused: %s\n", qPrintable(project.lastAlert()));
        return false;
    }
    connector.close();
    return QFile::rename(partial, path);
}

bool TenYearProject::create(const QString &path)
{
    if (!m_connector.createDBWithPath(path))
        return false;
    // A project half made is made again: its making need not wait for the disk.
    m_connector.execService(QStringLiteral("PRAGMA synchronous=OFF"));
    if (!BenchProject::seed(m_connector) || !addCatalogs() || !storeRates(m_connector))
        return false;
    // Every month of the ten years is still open: the first document closes the month before.
    const QDate before = nextDate().date().addMonths(-1);
    std::unique_ptr<Params> params = m_connector.get<Params>(1);
    if (!params)
        return false;
    params->setLastPeriodSaved(Period::markOf({before.year(), before.month()}));
    m_posted = 0;
    const bool stored = m_connector.update(*params) == 1;
    return m_connector.execService(QStringLiteral("PRAGMA synchronous=EXTRA")) && stored;
}

bool TenYearProject::storeRates(Connector &connector)
{
    const struct
    {
        CurrencyStruct::Kind code;
        double rate;
    } rates[] = {{CurrencyStruct::RUB, 92.4517}, {CurrencyStruct::USD, 1.0}, {CurrencyStruct::EUR, 0.9186}};
    bool stored = true;
    for (const auto &[code, rate] : rates) {
        std::unique_ptr<Currency> currency = connector.get<Currency>(code);
        if (!currency)
            return false;
        currency->setRate(rate);
        stored = connector.update(*currency) == 1 && stored;
    }
    std::unique_ptr<Params> params = connector.get<Params>(1);
    if (!params)
        return false;
    params->setDefaultCurrency(CurrencyStruct::USD);
    return connector.update(*params) == 1 && stored;
}

bool TenYearProject::open(const QString &path)
{
    if (!m_connector.checkDB(path))
        return false;
    m_posted = documentCount();
    return true;
}

bool TenYearProject::addCatalogs()
{
    if (!m_connector.execService(QStringLiteral("BEGIN")))
        return false;
    const auto plain = [](auto &, int) {};
    bool stored = addNamed<Product>(m_connector, m_settings.products, QStringLiteral("Product %1"),
                                    [](Product &product, int i) { product.setBaseCost(1 + i % 50); });
    stored =
        addNamed<Contragent>(m_connector, m_settings.contragents, QStringLiteral("Counterparty %1"), plain) &&
        stored;
    stored =
        addNamed<Manager>(m_connector, m_settings.employees, QStringLiteral("Employee %1"), plain) && stored;
    stored = addNamed<Account>(m_connector, m_settings.accounts, QStringLiteral("Account %1"),
                               [](Account &account, int i) { account.setCurrencyID(1 + i % 3); }) &&
             stored;
    stored =
        addNamed<Stock>(m_connector, m_settings.warehouses, QStringLiteral("Warehouse %1"), plain) && stored;
    stored = addSpendingCatalog() && stored;
    if (!stored) {
        m_connector.execService(QStringLiteral("ROLLBACK"));
        return false;
    }
    return m_connector.execService(QStringLiteral("COMMIT"));
}

// Types (the second under the first; the fresh tables number from 1) and items spread over them,
// every third variable.
bool TenYearProject::addSpendingCatalog()
{
    const int types = m_settings.spendingTypes;
    bool stored = addNamed<ExpendType>(m_connector, types, QStringLiteral("Spending type %1"),
                                       [](ExpendType &type, int i) { type.setParentID(i == 1 ? 1 : 0); });
    stored = addNamed<Expend>(m_connector, m_settings.spendingItems, QStringLiteral("Spending item %1"),
                              [types](Expend &item, int i) {
                                  item.setParentID(1 + i % types);
                                  item.setIsConstant(i % 3 != 2);
                              }) &&
             stored;
    return stored;
}

int TenYearProject::documentCount() const
{
    return static_cast<int>(
        count(QStringLiteral("SELECT (SELECT COUNT(*) FROM product_doc WHERE is_confirmed=1) "
                             "+ (SELECT COUNT(*) FROM money_doc WHERE is_confirmed=1) + "
                             "(SELECT COUNT(*) FROM property_doc WHERE is_confirmed=1)")));
}

QString TenYearProject::lastAlert() const
{
    return m_inputs->alert;
}

QDateTime TenYearProject::nextDate() const
{
    const QDateTime start = m_settings.end.addYears(-m_settings.years);
    const qint64 span = start.secsTo(m_settings.end);
    return start.addSecs(span * m_posted / std::max(1, m_settings.documents));
}

qint64 TenYearProject::postNext()
{
    std::unique_ptr<DocumentModel> document = nextDocument(m_posted);
    return confirm(*document) ? document->id() : 0;
}

void TenYearProject::dateNext(DocumentModel &document)
{
    const QDateTime date = nextDate();
    m_clock->setNow(date.addSecs(60));
    document.setInnerDate(date);
}

bool TenYearProject::confirm(DocumentModel &document)
{
    dateNext(document);
    m_inputs->alert.clear();
    if (!m_engine->confirmDoc(document))
        return false;
    ++m_posted;
    return true;
}

std::unique_ptr<DocumentModel> TenYearProject::prepareNext()
{
    return nextDocument(m_posted);
}

std::unique_ptr<DocumentModel> TenYearProject::preparePurchase()
{
    return purchase(m_posted);
}

std::unique_ptr<DocumentModel> TenYearProject::preparePurchase(qint64 contragent, double sum)
{
    std::unique_ptr<DocumentModel> document = purchase(m_posted);
    document->setContragentID(contragent);
    m_inputs->balanceDueValue = sum;
    return document;
}

std::unique_ptr<DocumentModel> TenYearProject::prepareSettlingSale()
{
    auto owed =
        m_connector.freeSQLRowsOnly<Contragent>(QStringLiteral("WHERE balance>100 ORDER BY id LIMIT 1"), {});
    return owed.empty() ? nullptr : sale(m_posted, owed.front()->id());
}

bool TenYearProject::fill(const std::function<void(int)> &progress)
{
    while (m_posted < m_settings.documents) {
        if (postNext() == 0)
            return false;
        if (progress && m_posted % 1000 == 0)
            progress(m_posted);
    }
    return true;
}

qint64 TenYearProject::idAt(const char *table, int index) const
{
    const qint64 rows = count(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
    return rows == 0 ? 0
                     : count(QStringLiteral("SELECT id FROM %1 ORDER BY id LIMIT 1 OFFSET %2")
                                 .arg(QLatin1String(table))
                                 .arg(index % rows));
}

qint64 TenYearProject::count(const QString &sql) const
{
    const StatementHandle statement = m_connector.prepareSQLStatement(sql, m_connector.getDB());
    return statement && sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int64(statement.get(), 0)
                                                                    : 0;
}

std::unique_ptr<DocumentModel> TenYearProject::nextDocument(int index)
{
    std::unique_ptr<DocumentModel> document;
    switch (index % 10) {
    case 1:
    case 3:
    case 5:
        document = sale(index);
        break;
    case 6:
    case 8:
        document = receipt(index);
        break;
    case 7:
        document = payment(index);
        break;
    case 9:
        if (index % 50 == 9)
            document = assetPurchase(index);
        else
            document = index % 50 == 19 || index % 50 == 39 ? spendingPayment(index) : salary(index);
        break;
    default:
        break;
    }
    return document ? std::move(document) : purchase(index);
}

std::unique_ptr<DocumentModel> TenYearProject::purchase(int index)
{
    auto document = std::make_unique<ProductDocument>();
    document->setDocTypeAndTypeID(DocType::BuyProduct);
    document->setContragentID(idAt("contragent", index / 3));
    document->setManagerID(idAt("manager", index));
    document->setStockToID(idAt("stock", index / 10));
    double total = 0;
    for (int r = 0; r < m_settings.rowsPerDocument; ++r) {
        auto *row = new ProductDocumentRow;
        auto product = std::make_unique<Product>();
        product->setId(idAt("product", index / 10 * m_settings.rowsPerDocument + r));
        row->insertProduct(product.release());
        row->setAmount(10);
        row->setPriceCost(2 + r % 2);
        total += row->priceCostSum();
        document->appendRow(row);
    }
    m_inputs->balanceDueValue = total;
    return document;
}

std::unique_ptr<DocumentModel> TenYearProject::sale(int index, qint64 contragent)
{
    const qint64 stock = idAt("stock", index / 10 + 1);
    const qint64 from = idAt("product", index * 7);
    const auto levels = roundFrom<StockRow>(m_connector, QStringLiteral("stock_id=?"), {stock}, "product_id",
                                            from, m_settings.rowsPerDocument);
    if (levels.empty())
        return nullptr;
    auto document = std::make_unique<ProductDocument>();
    document->setDocTypeAndTypeID(DocType::SellProduct);
    document->setContragentID(contragent != 0 ? contragent : idAt("contragent", index / 2 + 1));
    document->setManagerID(idAt("manager", index));
    document->setStockFromID(stock);
    double total = 0;
    for (const auto &level : levels) {
        auto *row = new ProductDocumentRow;
        auto product = std::make_unique<Product>();
        product->setId(level->productID());
        row->insertProduct(product.release());
        row->setAmount(std::min(5.0, level->amount()));
        row->setPriceCost(16);
        total += row->priceCostSum();
        document->appendRow(row);
    }
    m_inputs->balanceDueValue = total;
    return document;
}

std::unique_ptr<DocumentModel> TenYearProject::receipt(int index)
{
    // Every counterparty comes round in turn, so no debt grows without end.
    const qint64 from = idAt("contragent", index / 5);
    const auto owing = roundFrom<Contragent>(m_connector, QStringLiteral("balance<-1"), {}, "id", from);
    if (owing.empty())
        return nullptr;
    auto document = std::make_unique<MoneyDocument>();
    document->setDocTypeAndTypeID(DocType::MoneyFromContragent);
    document->setContragentID(owing.front()->id());
    document->setAccountToID(idAt("account", index));
    document->setDocSum(cents(-owing.front()->balance() * 0.7));
    return document;
}

std::unique_ptr<DocumentModel> TenYearProject::payment(int index)
{
    const qint64 from = idAt("contragent", index / 10);
    const auto owed = roundFrom<Contragent>(m_connector, QStringLiteral("balance>1"), {}, "id", from);
    const std::unique_ptr<Account> richest = richestAccount(m_connector);
    if (owed.empty() || !richest)
        return nullptr;
    const double sum = cents(std::min(owed.front()->balance(), richest->balance()) * 0.9);
    if (sum < 0.01)
        return nullptr;
    auto document = std::make_unique<MoneyDocument>();
    document->setDocTypeAndTypeID(DocType::MoneyToContragent);
    document->setContragentID(owed.front()->id());
    document->setAccountFromID(richest->id());
    document->setDocSum(sum);
    return document;
}

std::unique_ptr<DocumentModel> TenYearProject::salary(int index)
{
    const std::unique_ptr<Account> richest = richestAccount(m_connector);
    if (!richest || richest->balance() < 500)
        return nullptr;
    auto document = std::make_unique<MoneyDocument>();
    document->setDocTypeAndTypeID(DocType::MoneyToEmployee);
    document->setEmployeeID(idAt("manager", index / 10));
    document->setAccountFromID(richest->id());
    document->setDocSum(250);
    return document;
}

// A constant item is paid the same sum every time, a variable one a sum that keeps changing.
std::unique_ptr<DocumentModel> TenYearProject::spendingPayment(int index)
{
    auto items =
        m_connector.freeSQLRowsOnly<Expend>(QStringLiteral("WHERE id=?"), {idAt("expend", index / 50)});
    const std::unique_ptr<Account> richest = richestAccount(m_connector);
    if (items.empty() || !richest)
        return nullptr;
    const Expend &item = *items.front();
    const double sum = item.isConstant() ? 150 + 25 * (item.id() % 7) : cents(20 + (index % 97) * 3.17);
    if (richest->balance() < sum)
        return nullptr;
    auto document = std::make_unique<MoneyDocument>();
    document->setDocTypeAndTypeID(DocType::MoneyToExpend);
    document->setExpendID(item.id());
    document->setVariable(!item.isConstant());
    document->setAccountFromID(richest->id());
    document->setDocSum(sum);
    return document;
}

std::unique_ptr<DocumentModel> TenYearProject::assetPurchase(int index)
{
    auto document = std::make_unique<PropertyDocument>();
    document->setDocTypeAndTypeID(DocType::BuyProperty);
    document->setContragentID(idAt("contragent", index / 50));
    document->property()->setName(QStringLiteral("Asset %1").arg(index));
    m_inputs->docSumValue = 1200;
    return document;
}
