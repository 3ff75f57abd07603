#include <DateEntry.h>
#include <DateSections.h>

#include <gtest/gtest.h>

// How a date field reads a paste, keys typed after a click on a later section, sections emptied,
// digits alone and long texts, without the widget.

namespace {

const QDateTime shown(QDate(2026, 3, 15), QTime(10, 30, 12));

// One step of what the user does: keys typed, a paste, a click that begins a run on a section,
// Ctrl+A with Backspace.
struct Step
{
    enum class Act { Type, Paste, Click, Clear } act;
    QString text;
    std::optional<DateSections::Kind> on = std::nullopt;
};

Step typed(const QString &keys)
{
    return {Step::Act::Type, keys};
}
Step pasted(const QString &text)
{
    return {Step::Act::Paste, text};
}
Step click(DateSections::Kind on)
{
    return {Step::Act::Click, {}, on};
}
Step clearAll()
{
    return {Step::Act::Clear, {}};
}

struct Entered
{
    // The reading, or the refusal of a paste that came last (it changes nothing).
    DateReading::Result reading;
    QStringList texts;
};

Entered enter(const QLocale &locale, const QString &format, const QList<Step> &steps,
              const QDateTime &before = shown)
{
    const DateSections sections = *DateSections::of(format);
    DateEntry entry(sections, locale, sections.textsOf(before, locale), before, 0);
    QString pasteRefused;
    for (const Step &step : steps) {
        pasteRefused.clear();
        switch (step.act) {
        case Step::Act::Type:
            for (const uint key : step.text.toUcs4())
                entry.type(QString::fromUcs4(reinterpret_cast<const char32_t *>(&key), 1));
            break;
        case Step::Act::Paste:
            pasteRefused = entry.paste(step.text);
            break;
        case Step::Act::Click:
            entry.beginRun(sections.indexOf(*step.on));
            break;
        case Step::Act::Clear:
            entry.clear();
            break;
        }
    }
    if (!pasteRefused.isEmpty())
        return {{{}, pasteRefused}, entry.texts()};
    return {entry.reading(), entry.texts()};
}

std::string traceOf(const QLocale &locale, const QString &format, const QList<Step> &steps)
{
    QString trace = locale.name() + QLatin1Char(' ') + format + QLatin1Char(':');
    for (const Step &step : steps) {
        static const char *const acts[] = {" type ", " paste ", " click ", " Ctrl+A Backspace"};
        trace += QLatin1String(acts[int(step.act)]) + step.text;
        if (step.on)
            trace += QString::number(int(*step.on));
    }
    return trace.toStdString();
}

using S = DateSections::Kind;

const QLocale german(QStringLiteral("de_DE"));
const QLocale english(QStringLiteral("en_US"));
const QLocale cLocale = QLocale::c();

QString dateTime(const QLocale &locale)
{
    return locale.dateTimeFormat(QLocale::ShortFormat);
}
QString dateOnly(const QLocale &locale)
{
    return locale.dateFormat(QLocale::ShortFormat);
}

struct Case
{
    QLocale locale;
    QString format;
    QList<Step> steps;
    QDateTime result;  // invalid: refused
    QString refusal{}; // the refusal, whole
    QDateTime before = shown;
};

void expectEach(const QList<Case> &cases)
{
    for (const Case &c : cases) {
        const std::string trace = traceOf(c.locale, c.format, c.steps);
        const Entered entered = enter(c.locale, c.format, c.steps, c.before);
        EXPECT_EQ(entered.reading.moment, c.result) << trace << ": " << entered.reading.refusal.toStdString();
        if (!c.result.isValid()) {
            EXPECT_EQ(entered.reading.refusal.toStdString(), c.refusal.toStdString()) << trace;
        }
    }
}

} // namespace

// A paste is read by itself: a whole date, read as the same keys typed over the whole text, is that
// date whatever was typed before it (the sections it leaves out keep what the field shows), a part
// fits the section selected, anything else is refused in words that say what the text lacks, and
// changes nothing.
TEST(DateEntryRuns, APasteIsReadByItself)
{
    expectEach({
        {german,
         dateTime(german),
         {click(S::Day), typed("1"), pasted("5.12.2026 10:00")},
         {{2026, 12, 5}, {10, 0}}},
        {german,
         dateTime(german),
         {click(S::Year), typed("84"), pasted("26-08-26")},
         {{2026, 8, 26}, {10, 30}}},
        {english,
         dateTime(english),
         {click(S::Minute), pasted("12/15")},
         {},
         "\"12/15\" is not a date: it has no year."},
        {english,
         dateTime(english),
         {click(S::AmPm), pasted("12/15/26 2")},
         {},
         "\"12/15/26 2\" is not a time: it has no minute."},
        {english, dateTime(english), {pasted("")}, {}, "There is no text to paste."},
        {english,
         dateTime(english),
         {click(S::Minute), typed("1"), pasted("2/5/2026 10:00 AM")},
         {{2026, 2, 5}, {10, 0}}},
        {german,
         dateTime(german),
         {click(S::Year), pasted("2027/03/01")},
         {},
         "\"2027/03/01\" is not a date: there is no day 2027."},
        {german,
         dateTime(german),
         {click(S::Minute), typed("4"), pasted("151226")},
         {{2026, 12, 15}, {10, 4}}},
        {german, dateTime(german), {click(S::Month), pasted("Dec")}, {{2026, 12, 15}, {10, 30}}},
        {german, dateTime(german), {click(S::Year), pasted("2031")}, {{2031, 3, 15}, {10, 30}}},
        {english, dateTime(english), {click(S::Hour12), pasted("21")}, {{2026, 3, 15}, {21, 30}}},
    });
    // The text and the typing stay as they were where the paste is refused: the next digit goes on
    // with the one typed before it.
    const Entered refused =
        enter(german, dateTime(german), {click(S::Year), typed("8"), pasted("2027/03/01")});
    EXPECT_EQ(refused.texts, QStringList({"15", "03", "8", "10", "30"}));
    expectEach({
        {german,
         dateTime(german),
         {click(S::Year), typed("8"), pasted("2027/03/01"), typed("4")},
         {{1984, 3, 15}, {10, 30}}},
        {german,
         dateTime(german),
         {click(S::Minute), typed("4"), pasted("hello"), typed("7")},
         {{2026, 3, 15}, {10, 47}}},
    });
}

// Keys typed after a click on a later section are a whole date only in the field's own format, its
// four-digit-year twin or ISO; otherwise they fill that section and those after it, passing from the
// date to the time only over what the format writes there. Digits alone are a whole date only from
// the first section.
TEST(DateEntryRuns, KeysTypedFromALaterSectionFillItAndTheNext)
{
    const QString withSeconds = dateTime(cLocale);
    ASSERT_EQ(withSeconds, QStringLiteral("d MMM yyyy HH:mm:ss"));
    expectEach({
        {cLocale, withSeconds, {click(S::Hour24), typed("10:11:15")}, {{2026, 3, 15}, {10, 11, 15}}},
        {cLocale, withSeconds, {click(S::Hour24), typed("9:05:30")}, {{2026, 3, 15}, {9, 5, 30}}},
        {cLocale, withSeconds, {click(S::Hour24), typed("101115")}, {{2026, 3, 15}, {10, 11, 15}}},
        {german,
         dateTime(german),
         {click(S::Year), typed("2026.12.15")},
         {},
         "\"2026.12.15\" is not a date: it has no place for \"12.15\"."},
        {german,
         dateTime(german),
         {click(S::Year), typed("2027/03/01")},
         {},
         "\"2027/03/01\" is not a date: it has no place for \"03/01\"."},
        {german, dateTime(german), {click(S::Year), typed("27 09:05")}, {{2027, 3, 15}, {9, 5}}},
        {german,
         dateTime(german),
         {click(S::Year), typed("2027 03 15")},
         {},
         "\"2027 03 15\" is not a date: it has no place for \"15\"."},
        {german, dateTime(german), {click(S::Hour24), typed("2:30 PM")}, {{2026, 3, 15}, {14, 30}}},
        {QLocale(QStringLiteral("fr_FR")),
         dateTime(QLocale(QStringLiteral("fr_FR"))),
         {click(S::Hour24), typed("22h05")},
         {{2026, 3, 15}, {22, 5}}},
        {german, dateTime(german), {click(S::Month), typed("15.12.2026 14:30")}, {{2026, 12, 15}, {14, 30}}},
        {german, dateTime(german), {click(S::Minute), typed("2026-12-15 14:30")}, {{2026, 12, 15}, {14, 30}}},
        {german,
         dateTime(german),
         {click(S::Month), typed("15122026")},
         {},
         "\"15122026\" is not a date: there is no month 15."},
    });
}

// What the user emptied stays empty: it is refused in words, never filled from the value before,
// also where every section is left empty.
TEST(DateEntryRuns, WhatTheUserEmptiedStaysEmpty)
{
    expectEach({
        {german, dateTime(german), {clearAll(), typed("1")}, {}, "\"1\" is not a date: it has no month."},
        {german,
         dateTime(german),
         {clearAll(), typed("15.12")},
         {},
         "\"15.12\" is not a date: it has no year."},
        {german,
         dateTime(german),
         {clearAll(), typed("15.12.26")},
         {},
         "\"15.12.26\" is not a time: it has no hour."},
        {german, dateTime(german), {clearAll()}, {}, "The field is empty: type a date."},
    });
}

// Digits alone from the first section are on a 24-hour clock; typed on a 12-hour field's hour they
// keep the half shown unless no hour of it is theirs; a two-digit year is the year nearest the one
// shown.
TEST(DateEntryRuns, DigitsAloneAreOnADayClockAndATwoDigitYearIsTheNearest)
{
    const QDateTime afternoon(QDate(2026, 3, 10), QTime(14, 15));
    const QDateTime morning(QDate(2026, 3, 10), QTime(9, 15));
    const QDateTime old(QDate(1998, 6, 1), QTime(10, 30));
    expectEach({
        {english, dateTime(english), {typed("1101260930")}, {{2026, 11, 1}, {9, 30}}, {}, afternoon},
        {english, dateTime(english), {typed("1101262130")}, {{2026, 11, 1}, {21, 30}}, {}, morning},
        {english,
         dateTime(english),
         {click(S::Hour12), typed("1231")},
         {{2026, 3, 10}, {0, 31}},
         {},
         morning},
        {english,
         dateTime(english),
         {click(S::Hour12), typed("0930")},
         {{2026, 3, 10}, {21, 30}},
         {},
         afternoon},
        {english,
         dateTime(english),
         {click(S::Hour12), typed("1631")},
         {{2026, 3, 10}, {16, 31}},
         {},
         morning},
        {english,
         dateTime(english),
         {click(S::Hour12), pasted("11")},
         {{2026, 3, 10}, {23, 15}},
         {},
         afternoon},
        {english,
         dateTime(english),
         {click(S::Hour12), pasted("00")},
         {{2026, 3, 10}, {0, 15}},
         {},
         afternoon},
        {english, "h:mm AP", {typed("11")}, {{2026, 3, 10}, {23, 15}}, {}, afternoon},
        {english, "AP h:mm", {typed("11")}, {{2026, 3, 10}, {23, 15}}, {}, afternoon},
        {german, dateOnly(german), {typed("15.12.26")}, {{2026, 12, 15}, {0, 0}}, {}, old},
        {german, dateOnly(german), {typed("15.12.99")}, {{1999, 12, 15}, {0, 0}}},
        {german, dateOnly(german), {typed("15.12.26")}, {{2026, 12, 15}, {0, 0}}},
        {german, dateOnly(german), {typed("151276")}, {{2076, 12, 15}, {0, 0}}},
        {german, dateOnly(german), {click(S::Year), typed("84")}, {{1984, 3, 15}, {0, 0}}},
    });
}

// One reader: a month's name typed or pasted onto a month shown by name fits it, in the locale's
// forms and in English.
TEST(DateEntryRuns, AMonthsNameFitsTheMonthInTheLocalesFormsAndInEnglish)
{
    const QString byName = QStringLiteral("dd. MMM yyyy");
    for (const QString name : {"Dec", "Dezember", "dez", "December"}) {
        expectEach({
            {german, byName, {click(S::MonthName), typed(name)}, {{2026, 12, 15}, {0, 0}}},
            {german, byName, {click(S::MonthName), pasted(name)}, {{2026, 12, 15}, {0, 0}}},
        });
    }
    expectEach({
        {german, byName, {click(S::MonthName), typed("November")}, {{2026, 11, 15}, {0, 0}}},
        {german, byName, {click(S::MonthName), pasted("November")}, {{2026, 11, 15}, {0, 0}}},
    });
}

// The locale's name of a month comes before an English one of another month: in Teso "Mar" is May.
TEST(DateEntryRuns, TheLocalesNameOfAMonthComesBeforeAnEnglishOne)
{
    const QLocale teso(QStringLiteral("teo_KE"));
    ASSERT_EQ(teso.monthName(5, QLocale::ShortFormat), QStringLiteral("Mar"));
    const QString byName = QStringLiteral("dd MMM yyyy");
    expectEach({
        {teso, byName, {typed("20 Mar 2024")}, {{2024, 5, 20}, {0, 0}}},
        {teso, byName, {pasted("20 Mar 2024")}, {{2024, 5, 20}, {0, 0}}},
        {teso, byName, {click(S::MonthName), typed("Mar")}, {{2026, 5, 15}, {0, 0}}},
    });
}

// A month's name typed onto a month shown by its number is read as the same name pasted there: the
// locale's forms and the English ones; a number after the name is none of it.
TEST(DateEntryRuns, AMonthsNameOnAMonthShownByNumberIsReadTypedAsPasted)
{
    const QString byNumber = dateOnly(german);
    ASSERT_EQ(byNumber, QStringLiteral("dd.MM.yy"));
    for (const QString name : {"Dez", "Dezember", "dez", "December", "Dec"}) {
        expectEach({
            {german, byNumber, {click(S::Month), typed(name)}, {{2026, 12, 15}, {0, 0}}},
            {german, byNumber, {click(S::Month), pasted(name)}, {{2026, 12, 15}, {0, 0}}},
        });
    }
    expectEach({
        {german, byNumber, {click(S::Month), typed("Dez.27")}, {{2027, 12, 15}, {0, 0}}},
        {german, byNumber, {typed("15 Dez 27")}, {{2027, 12, 15}, {0, 0}}},
        {german,
         byNumber,
         {click(S::Month), typed("Dez1")},
         {},
         "\"Dez1\" is not a date: it has no place for \"1\"."},
    });
}

// A month's name holding a number after its letters (tpi_PG's "M12", vi_VN's "tháng 12") typed or
// pasted on the month is that month, its digits part of the name; a number no name holds is refused.
// A name that begins with its number ("12月") pasted there is that month too.
TEST(DateEntryRuns, AMonthsNameHoldingANumberIsThatMonthTypedOrPasted)
{
    const QLocale tokPisin(QStringLiteral("tpi_PG"));
    const QLocale vietnamese(QStringLiteral("vi_VN"));
    const QLocale chinese(QStringLiteral("zh_CN"));
    ASSERT_EQ(tokPisin.monthName(12, QLocale::ShortFormat), QStringLiteral("M12"));
    ASSERT_EQ(vietnamese.monthName(12), QStringLiteral("tháng 12"));
    const QString iso = QStringLiteral("yyyy-MM-dd");
    const QDateTime september(QDate(2026, 9, 30), QTime(0, 0));
    for (const bool paste : {false, true}) {
        const auto step = [paste](const QString &text) { return paste ? pasted(text) : typed(text); };
        expectEach({
            {tokPisin, iso, {click(S::Month), step("M12")}, {{2026, 12, 30}, {0, 0}}, {}, september},
            {tokPisin, iso, {click(S::Month), step("m01")}, {{2026, 1, 30}, {0, 0}}, {}, september},
            {tokPisin, dateTime(tokPisin), {click(S::Month), step("M11")}, {{2026, 11, 15}, {10, 30}}},
            {vietnamese,
             dateTime(vietnamese),
             {click(S::Month), step("tháng 12")},
             {{2026, 12, 15}, {10, 30}}},
            {vietnamese, dateTime(vietnamese), {click(S::Month), step("thg 2")}, {{2026, 2, 15}, {10, 30}}},
        });
    }
    expectEach({
        {tokPisin,
         iso,
         {click(S::Month), typed("M13")},
         {},
         "\"M13\" is not a date: it has no place for \"3\".",
         september},
        {chinese, dateTime(chinese), {click(S::Month), pasted("12月")}, {{2026, 12, 15}, {10, 30}}},
    });
}

// A month's name with a blank inside (mua_CM's September, "Fĩi Dǝɓlii") is one name, typed or
// pasted, in a whole date or on the month alone, shown by its number or by its name.
TEST(DateEntryRuns, AMonthsNameWithABlankInsideIsOneNameInAWholeDate)
{
    const QLocale mua(QStringLiteral("mua_CM"));
    const QLocale teso(QStringLiteral("teo_KE"));
    const QString byName = QStringLiteral("d MMMM yyyy");
    ASSERT_EQ(mua.monthName(9), QStringLiteral("Fĩi Dǝɓlii"));
    ASSERT_EQ(teso.monthName(4), QStringLiteral("Odung’el"));
    for (const bool paste : {false, true}) {
        const auto step = [paste](const QString &text) { return paste ? pasted(text) : typed(text); };
        expectEach({
            {mua, dateTime(mua), {step("11 Fĩi Dǝɓlii 2033, 00:02")}, {{2033, 9, 11}, {0, 2}}},
            {mua, dateOnly(mua), {step("11 Fĩi Dǝɓlii 2033")}, {{2033, 9, 11}, {0, 0}}},
            {mua, byName, {step("11 Fĩi Dǝɓlii 2033")}, {{2033, 9, 11}, {0, 0}}},
            {mua, byName, {step("11 fĩi  dǝɓlii 2033")}, {{2033, 9, 11}, {0, 0}}},
            {mua, byName, {step("11 Fĩi Yuru 33")}, {{2033, 12, 11}, {0, 0}}},
            {mua, byName, {click(S::MonthName), step("Fĩi Dǝɓlii")}, {{2026, 9, 15}, {0, 0}}},
            {mua, dateTime(mua), {click(S::Month), step("Fĩi Dǝɓlii")}, {{2026, 9, 15}, {10, 30}}},
            {teso, dateOnly(teso), {step("7 Odung’el 2019")}, {{2019, 4, 7}, {0, 0}}},
        });
    }
}

// A refusal quotes what was typed, or says it reads the field's text; digits alone name the counts
// the field takes; a part the field does not show is refused the same written either way.
TEST(DateEntryRuns, ARefusalQuotesWhatWasTypedOrSaysItIsTheFieldsText)
{
    const QLocale british(QStringLiteral("en_GB"));
    expectEach({
        {german,
         dateTime(german),
         {typed("31042026")},
         {},
         "\"31042026\" is not a date: April 2026 has no day 31."},
        {british,
         dateTime(british),
         {typed("15/12/2026 14:30 PM")},
         {},
         "\"15/12/2026 14:30 PM\" is not a time: there is no hour 14 with pm."},
        {german,
         dateTime(german),
         {click(S::Day), typed("31"), click(S::Month), typed("4")},
         {},
         "The field's text \"31.4.26 10:30\" is not a date: April 2026 has no day 31."},
        {cLocale,
         dateTime(cLocale),
         {typed("1512202")},
         {},
         "\"1512202\" is not a date: digits alone are a date of 6 or 8, or 10 or 12 with the time, or 14 "
         "with the seconds."},
        {german,
         dateOnly(german),
         {typed("1512202")},
         {},
         "\"1512202\" is not a date: digits alone are a date of 6 or 8."},
        {german,
         dateOnly(german),
         {typed("2026-12-14 09:05")},
         {},
         "\"2026-12-14 09:05\" is not a date: this field takes no time."},
        {german,
         dateOnly(german),
         {pasted("2026-12-14 09:05")},
         {},
         "\"2026-12-14 09:05\" is not a date: this field takes no time."},
        {german,
         dateOnly(german),
         {typed("14.12.2026 09:05")},
         {},
         "\"14.12.2026 09:05\" is not a date: it has no place for \"09:05\"."},
    });
}

// A text longer than any date is refused at once, unread; the keys after it cost no reading.
TEST(DateEntryRuns, ATextLongerThanAnyDateIsRefusedAtOnce)
{
    QString hex;
    while (hex.size() < 16'000)
        hex += QStringLiteral("3f5a9c0e1b7d2f48");
    const Entered pasteLong = enter(german, dateOnly(german), {click(S::Month), pasted(hex)});
    EXPECT_FALSE(pasteLong.reading.moment.isValid());
    EXPECT_TRUE(pasteLong.reading.refusal.endsWith(QLatin1String("it is longer than any date.")))
        << pasteLong.reading.refusal.toStdString();
    EXPECT_LT(pasteLong.reading.refusal.size(), 100);
    EXPECT_EQ(pasteLong.texts, QStringList({"15", "03", "26"}));

    const Entered typedLong = enter(german, dateOnly(german), {typed(hex.left(1000))});
    EXPECT_FALSE(typedLong.reading.moment.isValid());
    EXPECT_TRUE(typedLong.reading.refusal.endsWith(QLatin1String("it is longer than any date.")));
}
