#include "CurrencyRateBook.h"

#include "CatalogController.h"
#include "Connector.h"
#include "Formatting.h"
#include "NameOrder.h"
#include "Params.h"
#include "StoreTransaction.h"

#include <CurrencyStruct.h>

#include <algorithm>

namespace {

QString englishName(const Currency &row)
{
    return CurrencyStruct::typeFromInt(row.code()).name();
}

} // namespace

CurrencyRateBook::CurrencyRateBook(Connector &connector) : m_connector(connector) {}

CurrencyRateBook::~CurrencyRateBook() = default;

void CurrencyRateBook::load()
{
    m_typed.clear();
    m_rows = m_connector.freeSQL<Currency>();
}

QList<Currency *> CurrencyRateBook::currencies() const
{
    QList<Currency *> rows;
    for (const std::unique_ptr<Currency> &row : m_rows)
        rows.append(row.get());
    return rows;
}

Currency *CurrencyRateBook::at(int row) const
{
    if (row < 0 || row >= count())
        return nullptr;
    return m_rows[static_cast<size_t>(row)].get();
}

std::optional<Decimal> CurrencyRateBook::acceptedRate(const QVariant &value)
{
    const std::optional<double> typed = Formatting::typedValue(value);
    if (!typed)
        return std::nullopt;
    const double number = *typed;
    const Decimal rate = Decimal::fromDouble(number).rounded(Currency::decimalHandler());
    if (rate.isNaN() || !(rate > Decimal()))
        return std::nullopt;
    return rate;
}

bool CurrencyRateBook::setRate(int row, const QVariant &value)
{
    Currency *currency = at(row);
    const std::optional<Decimal> rate = acceptedRate(value);
    if (!currency || !rate)
        return false;
    currency->setInnerRate(*rate);
    m_typed.insert(currency);
    return true;
}

bool CurrencyRateBook::apply()
{
    StoreTransaction transaction(m_connector, [this] { load(); });
    CatalogController::Write write;
    write.fields = {QStringLiteral("rate")};
    m_refusal.clear();
    for (const std::unique_ptr<Currency> &row : m_rows) {
        if (m_typed.contains(row.get()) && !CatalogController::store(m_connector, *row, write, m_refusal)) {
            transaction.rollback();
            return false;
        }
    }
    if (!transaction.commit())
        return false;
    m_typed.clear();
    return true;
}

QDateTime CurrencyRateBook::lastUpdate() const
{
    const std::unique_ptr<Params> params = m_connector.get<Params>(1);
    return QDateTime::fromSecsSinceEpoch(params ? params->lastCurrencyUpdate() : 0);
}

void CurrencyRateBook::sort(const QString &key, bool ascending)
{
    const bool byRate = key == QLatin1String("rate");
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const auto &a, const auto &b) {
        const bool less =
            byRate ? a->innerRate() < b->innerRate() : NameOrder::less(englishName(*a), englishName(*b));
        const bool greater =
            byRate ? b->innerRate() < a->innerRate() : NameOrder::less(englishName(*b), englishName(*a));
        return ascending ? less : greater;
    });
}

QStringList CurrencyRateBook::exportCells(const Currency &row)
{
    const CurrencyStruct currency = CurrencyStruct::typeFromInt(row.code());
    return {QString(), currency.name(), currency.shortName(), currency.sign(),
            Formatting::rateText(row.rate())};
}

QList<QStringList> CurrencyRateBook::exportRows() const
{
    QList<QStringList> rows;
    for (const std::unique_ptr<Currency> &row : m_rows)
        rows.append(exportCells(*row));
    return rows;
}
