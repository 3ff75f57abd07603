#include "JournalFixture.h"

#include <CalendarPick.h>
#include <DocumentJournalView.h>
#include <DocumentJournalViewController.h>
#include <EditorTestSupport.h>
#include <WithTzVariable.h>

#include <DateField.h>
#include <QCalendarWidget>
#include <QTest>

// The journal's From and To hold days in every zone: a day whose midnight the clocks skip is taken
// when typed, and stepping onto it and back leaves the day as it was, so the documents of the days
// shown are listed.
namespace {

class JournalDays : public JournalFixture
{
protected:
    // The journal of all documents, its period set to the days given and its field focused as Tab
    // enters it (on its first section).
    DocumentJournalViewController *openOn(const QDateTime &from, const QDateTime &to, bool onTo = false)
    {
        DocumentJournalViewController *journal = openJournal(QStringLiteral("All"));
        setPeriod(journal, from, to);
        EXPECT_TRUE(EditorTestSupport::activate(journal->view()));
        (onTo ? journal->dateTo() : journal->dateFrom())->setFocus(Qt::TabFocusReason);
        return journal;
    }

    // Apply; the documents listed, or nothing when Apply was refused.
    QList<qint64> applied(DocumentJournalViewController *journal)
    {
        const qsizetype alertsBefore = alerts.shown().size();
        apply(journal);
        if (alerts.shown().size() != alertsBefore)
            return {};
        return numbers(journal->view());
    }

    // Santiago's clocks go from midnight on 6 September 2026 on to 01:00.
    const WithTzVariable santiago{"America/Santiago"};
    const WithLocale chile{QLocale(QLocale::Spanish, QLocale::Chile)};
};

} // namespace

TEST_F(JournalDays, ADayWhoseMidnightTheClocksSkipIsTakenWhenTyped)
{
    money(DocType::MoneyAdd, 1, at(2026, 9, 5, 0, 30));
    money(DocType::MoneyAdd, 2, at(2026, 9, 6, 1, 30));
    DocumentJournalViewController *journal = openOn(at(2026, 9, 1, 0), at(2026, 9, 10, 0));
    EditorTestSupport::typeKeys(QStringLiteral("06-09-26"));
    EXPECT_EQ(applied(journal), QList<qint64>{2});
    EXPECT_EQ(journal->dateFrom()->dateTime(), at(2026, 9, 6, 1));
    EXPECT_EQ(journal->dateFrom()->text(), QStringLiteral("06-09-26"));
}

TEST_F(JournalDays, AFromSteppedOntoASkippedMidnightAndBackKeepsItsDay)
{
    money(DocType::MoneyAdd, 1, at(2026, 9, 5, 0, 30));
    money(DocType::MoneyAdd, 2, at(2026, 9, 6, 1, 30));
    DocumentJournalViewController *journal = openOn(at(2026, 9, 5, 0), at(2026, 9, 10, 0));
    EditorTestSupport::press(Qt::Key_Up);
    EXPECT_EQ(journal->dateFrom()->dateTime(), at(2026, 9, 6, 1));
    EditorTestSupport::press(Qt::Key_Down);
    EXPECT_EQ(journal->dateFrom()->dateTime(), at(2026, 9, 5, 0));
    EXPECT_EQ(applied(journal), (QList<qint64>{1, 2}));
}

// A To that held 23:59:59 (set so from elsewhere) typed onto a day where Greenland's clocks skip the
// hour before midnight (28 March 2026) holds that day as every To does: its first moment.
TEST_F(JournalDays, ATypedToHoldsItsDaysFirstMomentWhereTheClocksSkipTheEvening)
{
    const WithTzVariable greenland("America/Nuuk");
    const WithLocale unitedStatesAgain(QLocale(QLocale::English, QLocale::UnitedStates));
    money(DocType::MoneyAdd, 1, at(2026, 3, 27, 12));
    money(DocType::MoneyAdd, 2, at(2026, 3, 28, 12));
    DocumentJournalViewController *journal = openOn(at(2026, 3, 1, 0), at(2026, 3, 20, 23, 59, 59), true);
    EditorTestSupport::typeKeys(QStringLiteral("3/28/26"));
    EXPECT_EQ(applied(journal), QList<qint64>{1});
    EXPECT_EQ(journal->dateTo()->dateTime(), at(2026, 3, 28, 0));
}

// A day picked in the From's calendar is that day, whatever time the field held: picked onto the
// skipped midnight and back, the first documents of the day are listed.
TEST_F(JournalDays, ADayPickedInTheCalendarKeepsNoHiddenTime)
{
    money(DocType::MoneyAdd, 1, at(2026, 9, 5, 0, 30));
    money(DocType::MoneyAdd, 2, at(2026, 9, 6, 1, 30));
    DocumentJournalViewController *journal = openOn(at(2026, 9, 5, 0), at(2026, 9, 10, 0));
    DateField *from = journal->dateFrom();
    for (const QDate day : {QDate(2026, 9, 6), QDate(2026, 9, 5)}) {
        // The pop-up's button, then the day chosen in it.
        QTest::mouseClick(from, Qt::LeftButton, {}, QPoint(from->width() - 6, from->height() / 2));
        QCalendarWidget *calendar = from->calendarWidget();
        ASSERT_NE(calendar, nullptr);
        calendar->setSelectedDate(day);
        emit calendar->activated(day);
    }
    EXPECT_EQ(from->dateTime(), at(2026, 9, 5, 0));
    EXPECT_EQ(applied(journal), (QList<qint64>{1, 2}));
}

// A day the clocks skip whole (30 December 2011 in Samoa) picked in the From's calendar, with the
// keys or with clicks, is refused in words at Apply, and no list is built on the From held before;
// a day picked next mends it. Today the pick vanishes and the list is built from the 29th in silence.
TEST_F(JournalDays, ADaySkippedWholePickedInTheCalendarIsRefusedInWords)
{
    const WithTzVariable apia("Pacific/Apia");
    const WithLocale samoa(QLocale(QLocale::English, QLocale::Samoa));
    money(DocType::MoneyAdd, 1, at(2011, 12, 29, 12));
    money(DocType::MoneyAdd, 2, at(2011, 12, 31, 12));
    for (const bool clicks : {false, true}) {
        const char *trace = clicks ? "clicked" : "by keys";
        DocumentJournalViewController *journal = openOn(at(2011, 12, 29, 0), at(2012, 1, 10, 0));
        DateField *from = journal->dateFrom();
        ASSERT_TRUE(clicks ? CalendarPick::byClicks(*from, QDate(2011, 12, 30))
                           : CalendarPick::byKeys(*from, 1))
            << trace;
        const qsizetype alertsBefore = alerts.shown().size();
        EXPECT_EQ(applied(journal), QList<qint64>{}) << trace;
        ASSERT_GT(alerts.shown().size(), alertsBefore) << trace;
        const AlertRequest &said = alerts.shown().constLast().request;
        const QString words = said.messageText + QLatin1Char(' ') + said.informativeText;
        EXPECT_TRUE(words.contains(QLatin1String("From:")) &&
                    words.contains(QLatin1String("the clocks skip that whole day")))
            << trace << ": " << words.toStdString();
        EXPECT_EQ(from->dateTime(), at(2011, 12, 29, 0)) << trace;

        ASSERT_TRUE(clicks ? CalendarPick::byClicks(*from, QDate(2011, 12, 31))
                           : CalendarPick::byKeys(*from, 2))
            << trace;
        EXPECT_EQ(applied(journal), QList<qint64>{2}) << trace;
    }
}
