#include "CLibraryTime.h"
#include "Contragent.h"
#include "Formatting.h"
#include "MountNamespace.h"
#include "PeriodClock.h"
#include "PostingFixture.h"
#include "ProductDocument.h"
#include "ReportPeriod.h"
#include "Stock.h"
#include "TestEnvironment.h"
#include "TestPrinting.h"
#include "ZoneUnderTest.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTimeZone>

#include <vector>

namespace {

// A wall time of 2026 as a date field takes it.
struct Typed
{
    int month;
    int day;
    int hour;
    int minute = 0;

    QDateTime dateTime() const { return QDateTime(QDate(2026, month, day), QTime(hour, minute)); }
};

// Under TZ, the month before `now` closed: a sale typed `refused` (the evening before) is refused,
// those typed `accepted` (today, in order) are confirmed and are today's.
struct ZoneCase
{
    const char *name;
    const char *tz;
    qint64 closedMark;
    Typed now;
    Typed refused;
    std::vector<Typed> accepted;
};

const ZoneCase zoneCases[] = {
    {"FiveHoursAhead", "UTC-5", 202611, {12, 1, 10}, {11, 30, 23, 30}, {{12, 1, 0, 30}, {12, 1, 9, 30}}},
    {"FiveHoursBehind", "UTC+5", 202611, {12, 1, 20}, {11, 30, 23, 30}, {{12, 1, 0, 30}, {12, 1, 9}}},
    // Run with Sydney as the system's zone by SydneyAsTheSystemZone below.
    {"EmptyTz", "", 202611, {12, 1, 20}, {11, 30, 23, 30}, {{12, 1, 0, 30}, {12, 1, 9}}},
    {"ZoneFileCopyInSummer", "copy of Europe/Berlin", 20266, {7, 1, 12}, {6, 30, 23, 30}, {{7, 1, 0, 30}}},
    {"ZoneFileCopyInWinter", "copy of Europe/Berlin", 20261, {2, 1, 12}, {1, 31, 23, 30}, {{2, 1, 0, 30}}},
};

void PrintTo(const ZoneCase &zoneCase, std::ostream *out)
{
    *out << zoneCase.name;
}

const char *const closedPeriodText = "You are trying to confirm document with date from closed period!\n";

} // namespace

class ZonePosting : public PostingFixture, public testing::WithParamInterface<ZoneCase>
{
protected:
    void SetUp() override
    {
        PostingFixture::SetUp();
        setLastPeriodSaved(GetParam().closedMark);
        inputs.fixedClock = FixedPeriodClock(GetParam().now.dateTime(), PeriodClock::system().timeZone());
        main = addStock("Main");
        nails = addProduct("Nails");
        setStockLevel(main, nails, 100);
        customer = addContragent("Customer");
    }

    bool sell(const QDateTime &date)
    {
        inputs.alerts.clear();
        auto sale = productDocument(DocType::SellProduct, date);
        sale->insertContragent(connector.get<Contragent>(customer).release());
        sale->insertStockFrom(connector.get<Stock>(main).release());
        addRow(*sale, nails, 1, 10);
        inputs.balanceDueValue = 10;
        return confirm(*sale);
    }

    const PeriodClock &clock() const { return inputs.fixedClock; }

    ZoneUnderTest zone{GetParam().tz};
    qint64 main = 0;
    qint64 nails = 0;
    qint64 customer = 0;
};

TEST_P(ZonePosting, TheClosedMonthEndsWhereItsLastDayEndsOnTheWallClock)
{
    EXPECT_FALSE(sell(GetParam().refused.dateTime()));
    EXPECT_EQ(inputs.alerts.join(""), QString::fromLatin1(closedPeriodText));
    for (const Typed &typed : GetParam().accepted) {
        SCOPED_TRACE(typed.dateTime().toString(Qt::ISODate).toStdString());
        EXPECT_TRUE(sell(typed.dateTime())) << inputs.alerts.join("").toStdString();
    }
}

// Today's period is the day of the wall clock, and it holds every document typed today.
TEST_P(ZonePosting, TodayIsTheDayOfTheWallClock)
{
    const QDate today(2026, GetParam().now.month, GetParam().now.day);
    const ReportPeriod period = ReportPeriod::today(clock());
    EXPECT_EQ(period.from().toSecsSinceEpoch(), CLibraryTime::at(today));
    EXPECT_EQ(period.to().toSecsSinceEpoch(), CLibraryTime::at(today.addDays(1)));
    for (const Typed &typed : GetParam().accepted)
        EXPECT_TRUE(period.holds(typed.dateTime().toSecsSinceEpoch())) << typed.hour << ":" << typed.minute;
}

// A tab title names the days its date fields show, in each locale tried.
TEST_P(ZonePosting, TabTitlesNameTheDaysTheDateFieldsShow)
{
    const QDateTime from = Typed{GetParam().now.month, 1, 0}.dateTime();
    const QDateTime to = clock().now();
    const QLocale previous;
    for (const char *name : {"de_DE", "ru_RU", "en_US"}) {
        SCOPED_TRACE(name);
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        EXPECT_EQ(ReportPeriod(from, to, clock()).title(QStringLiteral("Journal ")),
                  QStringLiteral("Journal ") + Formatting::shortDateText(from) + QStringLiteral(" To: ") +
                      Formatting::shortDateText(to));
    }
    QLocale::setDefault(previous);
}

INSTANTIATE_TEST_SUITE_P(LocalTime, ZonePosting, testing::ValuesIn(zoneCases),
                         [](const testing::TestParamInfo<ZoneCase> &zoneCase) {
                             return zoneCase.param.name;
                         });

namespace {

const char *const systemZoneVariable = "TARVIK_SYSTEM_ZONE";

// Lays `/etc` again over itself with "localtime" naming the zone in "$0"/top.
const QString systemZoneMount = QStringLiteral("mount -t overlay overlay -o lowerdir=\"$0\"/top:/etc /etc");

} // namespace

// Runs in a process of its own in which /etc/localtime names Sydney: checks that Qt and the C
// library read an empty TZ differently there, as the cases run beside it need.
TEST(SydneyAsTheSystemZoneChild, QtReadsSydneyWhereTheCLibraryReadsUtc)
{
    if (qEnvironmentVariableIsEmpty(systemZoneVariable))
        GTEST_SKIP() << "run by SydneyAsTheSystemZone.AnEmptyTzIsUtc";
    const WithTzVariable empty("");
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), QByteArray("Australia/Sydney"));
    EXPECT_EQ(CLibraryTime::wallTime(0).tm_gmtoff, 0);
}

TEST(SydneyAsTheSystemZone, AnEmptyTzIsUtc)
{
    const QString folder = TestEnvironment::freshFolder();
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("top")));
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/usr/share/zoneinfo/Australia/Sydney"), folder + "/top/localtime"));
    if (!MountNamespace::canMount(systemZoneMount, folder))
        GTEST_SKIP() << "no mount namespace for an unprivileged user, or no overlay file system in it";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(systemZoneVariable), QStringLiteral("Australia/Sydney"));
    environment.insert(QStringLiteral("TZ"), QString());
    EXPECT_TRUE(MountNamespace::runInChild(
        systemZoneMount, folder, environment,
        QStringLiteral("SydneyAsTheSystemZoneChild.*:CLibraryZone.*:LocalTime/ZonePosting.*/EmptyTz")));
}
