#include <ChildProgress.h>
#include <ContragentPeriodQueries.h>
#include <ContragentStatementQueries.h>
#include <DynamicsReportData.h>
#include <DynamicsReportViewController.h>
#include <EmployeeAccountStatement.h>
#include <Expend.h>
#include <ExpendReportData.h>
#include <ExpendReportRow.h>
#include <JournalQueries.h>
#include <JournalRow.h>
#include <NewDocuments.h>
#include <Params.h>
#include <Period.h>
#include <Product.h>
#include <ProductDocumentRow.h>
#include <ReportPeriod.h>
#include <ReportTable.h>
#include <SalesFigures.h>
#include <SalesReportRequest.h>
#include <Stock.h>
#include <StockMovements.h>
#include <StockOnDate.h>
#include <StoredRecords.h>
#include <TestPrinting.h>
#include <WithTzVariable.h>
#include <ZoneDays.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimeZone>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <random>
#include <tuple>

// Documents of every kind at random moments and at the bounds (a month's or a day's first moment,
// the last second before it) in zones whose clocks jump, read by every report and the journal over
// the months of a quarter, the quarter, and the days around the jump: each counts a document in
// exactly the period that holds its moment, so the months add up to the quarter. The bounds are
// read from the zone's tz data, apart from the program's day arithmetic, which is held against them.
namespace {

// A quarter in a zone whose clocks jump inside it, and the day they jump on.
struct ZoneQuarter
{
    QByteArray tz;
    QDate jumpDay;
};

// The quarters chosen by hand, then, for every zone of the tz data whose clocks repeated or skipped
// a midnight since 1990, one such day drawn at random (a repeated one where the zone has any).
QList<ZoneQuarter> everyQuarter()
{
    QList<ZoneQuarter> quarters = {
        {"America/Santiago", {2026, 9, 6}}, // midnight skipped
        {"America/Santiago", {2026, 4, 4}}, // 23:00 to 24:00 twice
        {"America/Havana", {2026, 3, 8}},   // midnight skipped
        {"America/Havana", {2026, 11, 1}},  // the month's first midnight twice
        {"America/Nuuk", {2026, 3, 28}},    // the hour before midnight skipped
    };
    const QDate from(1990, 1, 1), to(2038, 1, 1);
    std::mt19937 random(19900101u);
    for (const QByteArray &zone : ZoneDays::zonesWithJumpedMidnights(from, to)) {
        QList<ZoneDays::JumpedMidnight> days = ZoneDays::jumpedMidnights(QTimeZone(zone), from, to);
        QList<ZoneDays::JumpedMidnight> repeated;
        std::copy_if(days.begin(), days.end(), std::back_inserter(repeated),
                     [](const ZoneDays::JumpedMidnight &jumped) { return jumped.repeated; });
        const QList<ZoneDays::JumpedMidnight> &drawn = repeated.isEmpty() ? days : repeated;
        std::uniform_int_distribution<qsizetype> any(0, drawn.size() - 1);
        const QDate day = drawn.at(any(random)).day;
        // A day skipped whole has no period of its own: the day before ends with the jump.
        quarters.append(
            {zone, ZoneDays::firstMoment(QTimeZone(zone), day).isValid() ? day : day.addDays(-1)});
    }
    return quarters;
}

const char *const quarterVariable = "TARVIK_PERIOD_QUARTER";
// A child starts slower than it checks a quarter.
constexpr int quartersPerChild = 10;

struct Document
{
    DocType kind;
    qint64 id = 0;
    QDateTime moment;
    qint64 sum = 0;
    double contragentBalance = 0;
};

bool withContragent(DocType kind)
{
    return kind == DocType::BuyProduct || kind == DocType::SellProduct || kind == DocType::SellIntangibles ||
           kind == DocType::Return || kind == DocType::BuyProperty || kind == DocType::SellProperty ||
           kind == DocType::MoneyFromContragent || kind == DocType::MoneyToContragent;
}

bool isSale(DocType kind)
{
    return kind == DocType::SellProduct || kind == DocType::SellIntangibles;
}

bool inside(const QDateTime &moment, const ReportPeriod &period)
{
    return moment >= period.from() && moment < period.to();
}

// Where a counterparty's document stands among its documents on one date: product, fixed-asset,
// money, then by id.
int tableRank(DocType kind)
{
    switch (kind.family()) {
    case DocType::Family::Product:
        return 0;
    case DocType::Family::Property:
        return 1;
    default:
        return 2;
    }
}

QList<DocType> everyKind()
{
    return JournalQueries::productTypes() + JournalQueries::moneyTypes() + JournalQueries::propertyTypes();
}

class PeriodProperty
{
public:
    explicit PeriodProperty(const ZoneQuarter &quarter)
        : m_quarter(quarter), m_zone(quarter.tz), m_random(20260701u + quarter.jumpDay.month())
    {
        EXPECT_TRUE(TestProject::openSeeded(m_connector, TestProject::freshPath()));
        // A test file needs no durability; this keeps each test's writes from waiting on the disk.
        m_connector.execService(QStringLiteral("PRAGMA synchronous=OFF"));
        m_customer = storedContragent(m_connector, QStringLiteral("Customer"), {.balance = 777});
        m_employee = storedEmployee(m_connector, QStringLiteral("Clerk"));
        m_account = storedAccount(m_connector, QStringLiteral("Cash"), {});
        m_item = storedNamed<Expend>(m_connector, QStringLiteral("Rent"));
        m_warehouse = storedNamed<Stock>(m_connector, QStringLiteral("Main"));
        m_product = storedNamed<Product>(m_connector, QStringLiteral("Saw"));
        // A stock that never runs out, long before the quarter.
        store(DocType::AddProduct, day(firstMonth().addMonths(-3)), 1000000);
        fill();
    }
    ~PeriodProperty() { m_connector.close(); }

    // The program's own starts of the quarter's months and of the days around the jump: a day's,
    // Current Period's, the day after a moment's, the dynamics report's months and its year.
    void checkTheProgramsDays()
    {
        const QList<ReportPeriod> months = monthsOfQuarter();
        Params params;
        params.setReportPeriod(Period::Month);
        for (qsizetype n = 0; n < months.size(); ++n) {
            const ReportPeriod month = local(months[n]);
            SCOPED_TRACE(month.from().toString(Qt::ISODate).toStdString());
            EXPECT_EQ(Period::startOfDay(firstMonth().addMonths(n)), month.from());
            const FixedPeriodClock inTheMonth(month.from().addDays(10), ClockZone());
            EXPECT_EQ(ReportPeriod::current(params, inTheMonth).from(), month.from());
            EXPECT_EQ(Period::getNormalizedDate(months[n].from().addSecs(-1), false), month.from());
        }
        const QList<DynamicsPeriod> dynamics = DynamicsReportData::periods(
            firstMonth(), Period::Month, months.last().to().addSecs(-1), ClockZone());
        ASSERT_EQ(dynamics.size(), months.size());
        for (qsizetype n = 0; n < months.size(); ++n) {
            EXPECT_EQ(dynamics[n].start, local(months[n]).from());
            EXPECT_EQ(dynamics[n].end, local(months[n]).to());
        }
        const QDate newYear(firstMonth().year(), 1, 1);
        EXPECT_EQ(DynamicsReportViewController::getStartPeriodDateFromDate(months.first().to(), ClockZone()),
                  day(newYear).toLocalTime());
        for (const ReportPeriod &oneDay : daysAroundTheJump()) {
            SCOPED_TRACE(oneDay.from().toString(Qt::ISODate).toStdString());
            EXPECT_EQ(ReportPeriod::today(FixedPeriodClock(oneDay.from(), ClockZone())), local(oneDay));
            EXPECT_EQ(Period::getNormalizedDate(oneDay.to().addSecs(-1), true), local(oneDay).from());
        }
    }

    void checkEveryReport()
    {
        const QList<ReportPeriod> months = monthsOfQuarter();
        const ReportPeriod whole(months.first().from(), months.last().to());
        const QList<ReportPeriod> days = daysAroundTheJump();
        const ReportPeriod span(days.first().from(), days.last().to());
        for (const auto &[parts, all] : {std::pair{months, whole}, std::pair{days, span}}) {
            for (const ReportPeriod &period : parts + QList<ReportPeriod>{all})
                checkPeriod(period);
            checkAddingUp(parts, all);
            checkDynamics(parts, all);
        }
        for (const ReportPeriod &period : months + days)
            for (const QDateTime &moment :
                 {period.from(), period.from().addSecs(-1), period.from().addSecs(1)})
                checkStockAt(moment);
    }

private:
    // In UTC, from the tz data.
    QDateTime day(const QDate &date) const { return ZoneDays::firstMoment(m_zone, date); }

    // The period as the program's local time holds its ends: each as its instant, also a midnight
    // the clocks showed twice keeping their daylight-saving flag (Chita in 2014).
    static ReportPeriod local(const ReportPeriod &period)
    {
        return ReportPeriod(ClockZone().wallTime(period.from()), ClockZone().wallTime(period.to()));
    }

    QDate firstMonth() const
    {
        const QDate jump = m_quarter.jumpDay;
        return QDate(jump.year(), (jump.month() - 1) / 3 * 3 + 1, 1);
    }

    QList<ReportPeriod> monthsOfQuarter() const
    {
        QList<ReportPeriod> months;
        for (int n = 0; n < 3; ++n) {
            const QDate first = firstMonth().addMonths(n);
            months.append(ReportPeriod(day(first), day(first.addMonths(1))));
        }
        return months;
    }

    QList<ReportPeriod> daysAroundTheJump() const
    {
        QList<ReportPeriod> days;
        // A day skipped whole has none; the day before it ends as the next one begins.
        for (int n = -1; n <= 1; ++n) {
            const QDate date = m_quarter.jumpDay.addDays(n);
            QDate next = date.addDays(1);
            if (!day(next).isValid())
                next = next.addDays(1);
            if (day(date).isValid())
                days.append(ReportPeriod(day(date), day(next)));
        }
        return days;
    }

    // Two documents at every bound and in the second before it, and documents at random moments
    // from a few days before the quarter to a few days after it.
    void fill()
    {
        QList<QDateTime> moments;
        for (const ReportPeriod &period : monthsOfQuarter() + daysAroundTheJump())
            for (const QDateTime &bound : {period.from(), period.to()})
                for (int n = 0; n < 2; ++n)
                    moments << bound << bound.addSecs(-1);
        const qint64 start = monthsOfQuarter().first().from().toSecsSinceEpoch() - 3 * 86400;
        const qint64 end = monthsOfQuarter().last().to().toSecsSinceEpoch() + 3 * 86400;
        std::uniform_int_distribution<qint64> anyMoment(start, end);
        for (int n = 0; n < 80; ++n)
            moments << QDateTime::fromSecsSinceEpoch(anyMoment(m_random), Qt::UTC);
        // A document dated before the latest one is what a user may type too.
        std::shuffle(moments.begin(), moments.end(), m_random);
        const QList<DocType> kinds = everyKind();
        std::uniform_int_distribution<qsizetype> anyKind(0, kinds.size() - 1);
        std::uniform_int_distribution<qint64> anySum(1, 50);
        for (const QDateTime &moment : moments)
            store(kinds.at(anyKind(m_random)), moment, anySum(m_random));
    }

    void store(DocType kind, const QDateTime &moment, qint64 sum)
    {
        Document made{kind, 0, moment, sum, double(m_documents.size() + 1)};
        std::unique_ptr<DocumentModel> document = newDocumentOfKind(kind, moment);
        document->setConfirmed(true);
        document->setDocSum(double(sum));
        if (withContragent(kind)) {
            document->setContragentID(m_customer);
            document->setContragentBalance(made.contragentBalance);
        }
        if (auto *money = qobject_cast<MoneyDocument *>(document.get())) {
            money->setAccountFromID(m_account);
            money->setAccountToID(m_account);
            if (kind == DocType::MoneyFromEmployee || kind == DocType::MoneyToEmployee)
                money->setEmployeeID(m_employee);
            if (kind == DocType::MoneyToExpend)
                money->setExpendID(m_item);
        }
        if (auto *products = qobject_cast<ProductDocument *>(document.get())) {
            products->setStockFromID(m_warehouse);
            products->setStockToID(m_warehouse);
            auto *row = new ProductDocumentRow;
            row->setProductID(m_product);
            row->setAmount(double(sum));
            row->setBaseCostSum(double(sum));
            row->setPriceCostSum(double(sum));
            products->appendRow(row);
        }
        made.id = stored(m_connector, *document);
        m_documents.push_back(made);
    }

    // What the documents of the period add up to, counted in the test from their moments.
    template <class Take> qint64 expected(const ReportPeriod &period, Take take) const
    {
        qint64 total = 0;
        for (const Document &document : m_documents)
            if (inside(document.moment, period))
                total += take(document);
        return total;
    }

    QList<std::pair<int, qint64>> expectedJournal(const ReportPeriod &period) const
    {
        QList<std::pair<int, qint64>> listed;
        for (const Document &document : m_documents)
            if (inside(document.moment, period))
                listed.append({int(document.kind.family()), document.id});
        std::sort(listed.begin(), listed.end());
        return listed;
    }

    // The counterparty's saldo at the period's start: the balance stored on its first document at
    // or after From, else its stored balance.
    Decimal expectedOpening(const ReportPeriod &period) const
    {
        const Document *first = nullptr;
        const auto place = [](const Document &d) { return std::tuple(d.moment, tableRank(d.kind), d.id); };
        for (const Document &document : m_documents)
            if (withContragent(document.kind) && document.moment >= period.from() &&
                (!first || place(document) < place(*first)))
                first = &document;
        return Decimal::fromDouble(first ? first->contragentBalance : 777);
    }

    QList<std::pair<int, qint64>> journal(const ReportPeriod &period)
    {
        QList<std::pair<int, qint64>> listed;
        for (const auto &row :
             JournalQueries::load(m_connector, JournalQueries::queriesFor(QStringLiteral("All"), 0),
                                  double(period.firstSecond()), double(period.endSecond())))
            listed.append({int(row->family()), row->id()});
        std::sort(listed.begin(), listed.end());
        return listed;
    }

    qint64 sold(const ReportPeriod &period)
    {
        SalesReportRequest request;
        request.from = period.firstSecond();
        request.to = period.endSecond();
        double amount = 0;
        for (const auto &line : SalesFigures::productRows(m_connector, request))
            amount += line->amount().toDouble();
        return qint64(amount);
    }

    qint64 turnover(const ReportPeriod &period)
    {
        const auto figures =
            ContragentPeriodQueries::turnover(m_connector, period.firstSecond(), period.endSecond());
        const ContragentPeriodQueries::Turnover sides = figures.value(m_customer);
        return qint64((sides.debit + sides.credit).toDouble());
    }

    Decimal reportOpening(const ReportPeriod &period)
    {
        const auto figures = ContragentPeriodQueries::figures(m_connector, period.firstSecond(),
                                                              period.endSecond(), {m_customer});
        return figures.balancesBefore.value(m_customer, Decimal::fromDouble(777));
    }

    qint64 spent(const ReportPeriod &period)
    {
        const auto table = ExpendReportData::build(m_connector, period, {}, true);
        for (const ReportRow *row : table->rows().rows())
            if (row->kind() == ReportRow::Kind::Total)
                return qint64((row->figure(ExpendReportRow::constantIdentifier()) +
                               row->figure(ExpendReportRow::variableIdentifier()))
                                  .toDouble());
        return -1;
    }

    qint64 statementLines(EmployeeAccountStatement::Kind kind, qint64 id, const ReportPeriod &period)
    {
        return qint64(EmployeeAccountStatement::compute(m_connector, kind, id, period).size()) - 2;
    }

    void checkPeriod(const ReportPeriod &period)
    {
        SCOPED_TRACE(period.from().toString(Qt::ISODate).toStdString() + " - " +
                     period.to().toString(Qt::ISODate).toStdString());
        EXPECT_EQ(journal(period), expectedJournal(period));
        EXPECT_EQ(sold(period),
                  expected(period, [](const Document &d) { return isSale(d.kind) ? d.sum : 0; }));
        EXPECT_EQ(turnover(period),
                  expected(period, [](const Document &d) { return withContragent(d.kind) ? d.sum : 0; }));
        EXPECT_EQ(reportOpening(period), expectedOpening(period));
        const auto statement = ContragentStatementQueries::documents(
            m_connector, m_customer, period.firstSecond(), period.endSecond());
        EXPECT_EQ(qint64(statement.size()),
                  expected(period, [](const Document &d) { return withContragent(d.kind) ? 1 : 0; }));
        EXPECT_EQ(
            ContragentStatementQueries::openingSaldo(m_connector, m_customer, statement, period.endSecond()),
            expectedOpening(period));
        EXPECT_EQ(statementLines(EmployeeAccountStatement::Kind::Employee, m_employee, period),
                  expected(period, [](const Document &d) {
                      return d.kind == DocType::MoneyFromEmployee || d.kind == DocType::MoneyToEmployee ? 1
                                                                                                        : 0;
                  }));
        EXPECT_EQ(statementLines(EmployeeAccountStatement::Kind::Account, m_account, period),
                  expected(period, [](const Document &d) {
                      return d.kind.family() == DocType::Family::Money ? 1 : 0;
                  }));
        EXPECT_EQ(spent(period), expected(period, [](const Document &d) {
                      return d.kind == DocType::MoneyToExpend ? d.sum : 0;
                  }));
    }

    // The parts' figures add up to the whole's in every report.
    void checkAddingUp(const QList<ReportPeriod> &parts, const ReportPeriod &whole)
    {
        qint64 listed = 0, sales = 0, booked = 0, payments = 0;
        for (const ReportPeriod &part : parts) {
            listed += journal(part).size();
            sales += sold(part);
            booked += turnover(part);
            payments += spent(part);
        }
        EXPECT_EQ(listed, journal(whole).size());
        EXPECT_EQ(sales, sold(whole));
        EXPECT_EQ(booked, turnover(whole));
        EXPECT_EQ(payments, spent(whole));
    }

    // The dynamics report over the parts as its periods, and over the whole as one.
    void checkDynamics(const QList<ReportPeriod> &parts, const ReportPeriod &whole)
    {
        QList<DynamicsPeriod> periods;
        for (const ReportPeriod &part : parts)
            periods.append({part.from(), part.to()});
        const DynamicsRows byPart = DynamicsReportData::prepareReportData(m_connector, periods);
        const DynamicsRows byWhole = DynamicsReportData::prepareReportData(
            m_connector, QList<DynamicsPeriod>{DynamicsPeriod{whole.from(), whole.to()}});
        ASSERT_EQ(byPart.size(), 4u);
        ASSERT_EQ(byWhole.size(), 4u);
        const auto selling = [](const Document &d) { return isSale(d.kind) ? d.sum : 0; };
        const auto income = [](const Document &d) {
            return d.kind == DocType::MoneyFromContragent ? d.sum : 0;
        };
        const auto spending = [](const Document &d) { return d.kind == DocType::MoneyToExpend ? d.sum : 0; };
        const std::function<qint64(const Document &)> series[] = {selling, nullptr, income, spending};
        for (size_t s = 0; s < 4; ++s) {
            if (!series[s])
                continue; // the margin is the selling less the same base cost: zero here
            SCOPED_TRACE(byPart[s]->name().toStdString());
            qint64 added = 0;
            for (qsizetype n = 0; n < parts.size(); ++n) {
                const qint64 value = qint64(byPart[s]->data().value(n).toDouble());
                EXPECT_EQ(value, expected(parts[n], series[s]));
                added += value;
            }
            EXPECT_EQ(added, qint64(byWhole[s]->data().value(0).toDouble()));
        }
    }

    // The stock at a moment counts what was dated before it.
    void checkStockAt(const QDateTime &moment)
    {
        SCOPED_TRACE(moment.toString(Qt::ISODate).toStdString());
        const QVariantList receipts = StockMovements::receiptKinds();
        const QVariantList issues = StockMovements::issueKinds();
        qint64 held = 0;
        for (const Document &document : m_documents) {
            if (!(document.moment < moment))
                continue;
            const QVariant kind = document.kind.rawValue();
            held += (receipts.contains(kind) ? document.sum : 0) - (issues.contains(kind) ? document.sum : 0);
        }
        const StockFigures figures = StockOnDate(m_connector).prepareReportData(moment, {});
        ASSERT_EQ(figures.products.size(), 1);
        EXPECT_EQ(qint64(figures.products.front().amounts.value(0).toDouble()), held);
    }

    ZoneQuarter m_quarter;
    QTimeZone m_zone;
    std::mt19937 m_random;
    Connector m_connector;
    std::vector<Document> m_documents;
    qint64 m_customer = 0, m_employee = 0, m_account = 0, m_item = 0, m_warehouse = 0, m_product = 0;
};

} // namespace

// Runs in a process of its own, for the quarters from the one the variable names on, each under
// its zone's TZ.
TEST(PeriodPropertyChild, EveryReportCountsEachDocumentInThePeriodThatHoldsIt)
{
    if (qEnvironmentVariableIsEmpty(quarterVariable))
        GTEST_SKIP() << "run by PeriodProperty.InZonesWhoseClocksJump";
    const int first = qEnvironmentVariableIntValue(quarterVariable);
    const QList<ZoneQuarter> quarters = everyQuarter();
    ASSERT_LT(first, quarters.size());
    for (const ZoneQuarter &quarter : quarters.mid(first, quartersPerChild)) {
        const std::string named =
            quarter.tz.toStdString() + " " + quarter.jumpDay.toString(Qt::ISODate).toStdString();
        SCOPED_TRACE(named);
        const WithTzVariable zone(quarter.tz);
        PeriodProperty property(quarter);
        property.checkTheProgramsDays();
        property.checkEveryReport();
        std::cout << "checked " << named << std::endl; // how far it came, should it stop
    }
}

// The quarters in child processes, a few to each, whose TZ is the first one's zone, as the program
// reads its zone from the C library. A child is waited for while it makes progress: a busy machine
// may take minutes over what takes seconds on an idle one.
TEST(PeriodProperty, InZonesWhoseClocksJump)
{
    const QList<ZoneQuarter> quarters = everyQuarter();
    for (int first = 0; first < quarters.size(); first += quartersPerChild) {
        SCOPED_TRACE(quarters[first].tz.toStdString() + " on");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(quarterVariable), QString::number(first));
        environment.insert(QStringLiteral("TZ"), QString::fromLatin1(quarters[first].tz));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=PeriodPropertyChild.*")});
        ASSERT_TRUE(ChildProgress::waitForFinished(child)) << child.readAll().constData();
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.constData();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
    }
}
