#include <DateField.h>
#include <ModelViewController.h>
#include <Params.h>

#include <BaseView.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace {
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}

// A report with its two period pickers and captions.
class PeriodReport : public ModelViewController
{
public:
    PeriodReport() { setPeriodControls(&dateFrom, &dateTo, &dateFromLabel, &dateToLabel); }
    DateField dateFrom;
    DateField dateTo;
    QLabel dateFromLabel;
    QLabel dateToLabel;
};
// What a page's controller read of its page as it went.
struct LastReading
{
    bool deleted = false;
    const BaseView *page = nullptr;
};

class NotingController : public ModelViewController
{
public:
    explicit NotingController(LastReading &reading) : m_reading(reading) { setMainView(new BaseView); }
    ~NotingController() override { m_reading = {true, mainView()}; }

private:
    LastReading &m_reading;
};
} // namespace

// A page deleting its controller is no BaseView any more: the controller never reads it as one
// (UBSan's vptr check reports such a read); a controller deleted while its page never reached a
// tab still has it, and deletes it.
TEST(ModelViewController, APageDeletingItsControllerIsNoLongerReadAsAPage)
{
    using End = void (*)(std::unique_ptr<ModelViewController>);
    const struct
    {
        const char *road;
        End end;
        bool pageSeen;
    } cases[] = {
        {"endAfterPage",
         [](std::unique_ptr<ModelViewController> c) { ModelViewController::endAfterPage(std::move(c)); },
         false},
        {"endAfterPageNow",
         [](std::unique_ptr<ModelViewController> c) { ModelViewController::endAfterPageNow(std::move(c)); },
         false},
        {"deleted with its page in no tab", [](std::unique_ptr<ModelViewController> c) { c.reset(); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.road);
        LastReading reading;
        auto controller = std::make_unique<NotingController>(reading);
        const QPointer<BaseView> page = controller->mainView();
        ASSERT_TRUE(page);
        c.end(std::move(controller));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(page.isNull());
        ASSERT_TRUE(reading.deleted);
        EXPECT_EQ(reading.page != nullptr, c.pageSeen);
    }
}

TEST(ModelViewController, ReportPeriodStartsByMonthQuarterOrYear)
{
    ModelViewController controller;
    Params params;
    struct Case
    {
        qint64 period;
        QDateTime date;
        QDateTime start;
    };
    for (const Case &c :
         {Case{2, at(2016, 5, 15, 13), at(2016, 4, 1)}, Case{2, at(2016, 3, 3), at(2016, 1, 1)},
          Case{2, at(2016, 9, 30), at(2016, 7, 1)}, Case{2, at(2016, 12, 31), at(2016, 10, 1)},
          Case{3, at(2016, 8, 20), at(2016, 1, 1)}, Case{1, at(2016, 8, 20), at(2016, 8, 1)},
          Case{0, at(2016, 8, 20), at(2016, 8, 1)}, Case{7, at(2016, 8, 20), at(2016, 8, 1)}}) {
        params.setReportPeriod(c.period);
        EXPECT_EQ(controller.getStartPeriodDateFromDate(c.date, params), c.start) << c.period;
    }
    EXPECT_EQ(controller.getNormalizedDate(at(2016, 3, 10, 15, 30), true), at(2016, 3, 10));
    EXPECT_EQ(controller.getNormalizedDate(at(2016, 3, 10, 15, 30), false), at(2016, 3, 11));
}

TEST(ModelViewController, CurrentDateAndPeriodFillThePickers)
{
    PeriodReport report;
    FixedPeriodClock clock(at(2016, 5, 15, 10), ClockZone());
    report.setClock(&clock);
    report.setCurrentDate();
    EXPECT_EQ(report.dateFrom.dateTime(), at(2016, 5, 15));
    EXPECT_EQ(report.dateTo.dateTime(), at(2016, 5, 16));
    // Without a project the period is the calendar month.
    report.setCurrentPeriod();
    EXPECT_EQ(report.dateFrom.dateTime(), at(2016, 5, 1));
    EXPECT_EQ(report.dateTo.dateTime(), at(2016, 5, 16));
}

TEST(ModelViewController, ReversedPeriodColoursTheCaptionsRed)
{
    PeriodReport report;
    report.dateFrom.setDateTime(at(2016, 5, 15));
    report.dateTo.setDateTime(at(2016, 5, 15));
    report.checkDates();
    EXPECT_EQ(report.dateFromLabel.palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(report.dateToLabel.palette().color(QPalette::WindowText), QColor(Qt::red));
    report.dateTo.setDateTime(at(2016, 5, 15).addSecs(1));
    report.checkDates();
    EXPECT_EQ(report.dateToLabel.palette().color(QPalette::WindowText),
              QColor::fromRgbF(0.121f, 0.212f, 0.607f));
}
