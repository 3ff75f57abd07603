#include <DateEntry.h>
#include <DateSections.h>
#include <MonthNames.h>
#include <StrictDateReader.h>

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <random>

// What a date field makes of what the user typed, without the widget: every locale Qt knows, both
// kinds of field, the typing begun in any section.

namespace {

const QDateTime shown(QDate(2026, 3, 15), QTime(10, 30, 12));

enum class Kind { DateAndTime, Date };

QString formatOf(const QLocale &locale, Kind kind)
{
    return kind == Kind::DateAndTime ? locale.dateTimeFormat(QLocale::ShortFormat)
                                     : locale.dateFormat(QLocale::ShortFormat);
}

struct Field
{
    QLocale locale;
    QString format;
    DateSections sections;
};

int sectionOf(const Field &field, DateSections::Kind kind)
{
    return field.sections.indexOf(kind);
}

// The text typed key by key (direction marks among the keys), or pasted, from a section. A paste
// refused changes nothing: its refusal is the reading.
DateReading::Result enter(const Field &field, int section, const QString &text, bool paste)
{
    DateEntry entry(field.sections, field.locale, field.sections.textsOf(shown, field.locale), shown,
                    section);
    if (paste) {
        if (const QString refusal = entry.paste(text); !refusal.isEmpty())
            return {{}, refusal};
    } else {
        for (const uint key : text.toUcs4())
            entry.type(QString::fromUcs4(reinterpret_cast<const char32_t *>(&key), 1));
    }
    return entry.reading();
}

// What the field holds for a moment typed: the seconds it shows (none: 0); a date alone is the
// day's first moment.
QDateTime expected(const Field &field, const QDateTime &moment)
{
    if (!field.sections.showsTime())
        return moment.date().startOfDay();
    const bool seconds = field.sections.shows(DateSections::Kind::Second);
    return QDateTime(moment.date(), QTime(moment.time().hour(), moment.time().minute(),
                                          seconds ? moment.time().second() : 0));
}

std::string traceOf(const Field &field, const QString &text, int section, bool paste)
{
    return (field.locale.name() + QLatin1Char(' ') + field.format + QLatin1String(": \"") + text +
            QLatin1String("\" from section ") + QString::number(section) +
            (paste ? QLatin1String(" pasted") : QLatin1String(" typed")))
        .toStdString();
}

} // namespace

// The cases: a paste is the whole date wherever the cursor stood; a section takes only
// digits that fit it; a word is read or refused; a refusal quotes what the user typed.
TEST(DateEntry, ReadsWhatTheUserTypedAsOneText)
{
    using S = DateSections::Kind;
    const struct
    {
        QString locale;
        Kind kind;
        std::optional<S> from; // the section the typing began in; nothing: the first
        QString text;
        bool paste;
        QDateTime result; // invalid: refused
        QString refusal;  // a part of the refusal
    } cases[] = {
        {"de_DE", Kind::DateAndTime, S::Minute, "15.12.2026 14:30", true, {{2026, 12, 15}, {14, 30}}, {}},
        {"de_DE", Kind::DateAndTime, S::Year, "15.12.2026 14:30", true, {{2026, 12, 15}, {14, 30}}, {}},
        {"de_DE", Kind::DateAndTime, S::Minute, "15.12.2026 14:30", false, {{2026, 12, 15}, {14, 30}}, {}},
        {"fr_FR", Kind::DateAndTime, S::Minute, "15/12/2026 14:30", true, {{2026, 12, 15}, {14, 30}}, {}},
        {"en_ZA", Kind::Date, {}, "15/12/2026", false, {}, "\"15/12/2026\" is not a date"},
        {"zh_CN", Kind::Date, {}, "15/12/2026", false, {}, "\"15/12/2026\" is not a date"},
        {"C", Kind::Date, {}, "15 13 2026", false, {}, "there is no month 13"},
        {"C", Kind::Date, {}, "15 19 2026", false, {}, "there is no month 19"},
        {"C", Kind::Date, {}, "12/15/2026", true, {}, "\"12/15/2026\" is not a date"},
        {"C", Kind::Date, {}, "2026/12/15", true, {}, "\"2026/12/15\" is not a date"},
        {"C", Kind::Date, {}, "Dec 15, 2026", true, {}, "\"Dec 15, 2026\" is not a date"},
        {"C", Kind::Date, {}, "15 Dec 2026", true, {{2026, 12, 15}, {0, 0}}, {}},
        {"zh_CN", Kind::DateAndTime, {}, "2026/12/15 下午2:30", false, {{2026, 12, 15}, {14, 30}}, {}},
        {"ja_JP", Kind::DateAndTime, {}, "2026/12/15 午後2:30", false, {{2026, 12, 15}, {14, 30}}, {}},
        {"ja_JP", Kind::DateAndTime, S::Hour24, "午後2:30", false, {{2026, 3, 15}, {14, 30}}, {}},
        {"es_MX", Kind::DateAndTime, {}, "15/12/26 2:30 p. m.", false, {{2026, 12, 15}, {14, 30}}, {}},
        {"es_MX", Kind::DateAndTime, S::Hour24, "2:30 p. m.", false, {{2026, 3, 15}, {14, 30}}, {}},
        {"vi_VN", Kind::DateAndTime, {}, "15/12/2026 2:30 CH", true, {{2026, 12, 15}, {14, 30}}, {}},
        {"de_DE", Kind::DateAndTime, {}, "15.12.26 2:30 PM", false, {{2026, 12, 15}, {14, 30}}, {}},
        {"de_DE", Kind::DateAndTime, S::Hour24, "2:30 PM", false, {{2026, 3, 15}, {14, 30}}, {}},
        {"de_DE", Kind::DateAndTime, {}, "15.12.26 14:30 PM", false, {}, "there is no hour 14 with PM"},
        {"el_GR", Kind::DateAndTime, {}, "15/12/26 2:30 pm", false, {{2026, 12, 15}, {14, 30}}, {}},
        {"am_ET", Kind::DateAndTime, {}, "15/12/2026 2:30 pm", true, {{2026, 12, 15}, {14, 30}}, {}},
        {"en_US", Kind::DateAndTime, {}, "Jan 15, 2026", false, {{2026, 1, 15}, {10, 30}}, {}},
        {"en_US", Kind::DateAndTime, {}, "Feb 15, 2026", false, {{2026, 2, 15}, {10, 30}}, {}},
        {"en_US", Kind::DateAndTime, {}, "Jan 15, 2026", true, {{2026, 1, 15}, {10, 30}}, {}},
        {"en_US", Kind::DateAndTime, S::Minute, "Jan 15, 2026", true, {{2026, 1, 15}, {10, 30}}, {}},
        {"de_DE",
         Kind::DateAndTime,
         {},
         "15.12.26 14:30 morgen",
         false,
         {},
         "it has no place for \"morgen\""},
        {"de_DE",
         Kind::DateAndTime,
         {},
         "15.12.26 14:30 morgen",
         true,
         {},
         "\"15.12.26 14:30 morgen\" is not"},
        {"lt_LT", Kind::DateAndTime, {}, "15.12.2026", false, {}, "\"15.12.2026\" is not a date"},
        {"de_DE", Kind::DateAndTime, {}, "2026-12-15T14:30:00Z", true, {}, "\"2026-12-15T14:30:00Z\" is not"},
        {"en_US", Kind::DateAndTime, {}, "10000-01-01", false, {}, "\"10000-01-01\" is not a date"},
        {"de_DE", Kind::DateAndTime, {}, "151226140", false, {}, "digits alone"},
    };
    for (const auto &c : cases) {
        const QLocale locale(c.locale);
        const QString format = formatOf(locale, c.kind);
        const Field field{locale, format, *DateSections::of(format)};
        const int section = c.from ? sectionOf(field, *c.from) : 0;
        const std::string trace = traceOf(field, c.text, section, c.paste);
        ASSERT_GE(section, 0) << trace;
        const DateReading::Result reading = enter(field, section, c.text, c.paste);
        EXPECT_EQ(reading.moment, c.result) << trace << ": " << reading.refusal.toStdString();
        EXPECT_TRUE(reading.refusal.contains(c.refusal)) << trace << ": " << reading.refusal.toStdString();
    }
}

// "2026-12-15 09:05" and digits alone are on a 24-hour clock in a 12-hour field too, whatever AM or
// PM it shows.
TEST(DateEntry, AnIsoTimeIsOnADayClockInATwelveHourField)
{
    const QLocale english(QStringLiteral("en_US"));
    const DateSections sections = *DateSections::of(english.dateTimeFormat(QLocale::ShortFormat));
    const QDateTime evening(QDate(2026, 3, 15), QTime(21, 30));
    const struct
    {
        QString text;
        QTime time;
    } cases[] = {
        {"2026-12-15 09:05", QTime(9, 5)},  {"2026-12-15T21:05", QTime(21, 5)},
        {"2026-12-15 12:05", QTime(12, 5)}, {"2026-12-15 00:05", QTime(0, 5)},
        {"1215260905", QTime(9, 5)},        {"1215262105", QTime(21, 5)},
    };
    for (const auto &c : cases) {
        for (const bool paste : {false, true}) {
            DateEntry entry(sections, english, sections.textsOf(evening, english), evening, 0);
            if (paste) {
                entry.paste(c.text);
            } else {
                for (const QChar key : c.text)
                    entry.type(key);
            }
            EXPECT_EQ(entry.reading().moment, QDateTime(QDate(2026, 12, 15), c.time))
                << c.text.toStdString() << (paste ? " pasted: " : " typed: ")
                << entry.reading().refusal.toStdString();
        }
    }
}

namespace {

// The moments: a day above 12, a PM hour, a year other than the one shown; a year of another
// century among them, typed with four digits where two are shown.
QList<QDateTime> randomMoments(std::mt19937 &random, int count)
{
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    QList<QDateTime> moments;
    for (int i = 0; i < count; ++i) {
        const int year = i == 0 ? between(1950, 1999) : between(2027, 2070);
        moments.append(QDateTime(QDate(year, between(1, 12), between(13, 28)),
                                 QTime(between(13, 23), between(0, 59), between(0, 59))));
    }
    return moments;
}

bool showsTwoDigitYear(const QString &format)
{
    return !format.contains(QLatin1String("yyyy"));
}

// The moment in digits alone: the date's sections in the format's order, a four-digit year, then
// the hour of the day, the minutes, and the seconds where the field shows them.
QString digitsAlone(const Field &field, const QDateTime &moment)
{
    using S = DateSections::Kind;
    QString digits;
    const auto two = [](int number) { return QString::number(number).rightJustified(2, QLatin1Char('0')); };
    for (int i = 0; i < field.sections.count(); ++i) {
        const S kind = field.sections.at(i).kind;
        if (kind == S::Day)
            digits += two(moment.date().day());
        else if (kind == S::Month || kind == S::MonthName)
            digits += two(moment.date().month());
        else if (kind == S::Year)
            digits += QString::number(moment.date().year());
    }
    if (field.sections.showsTime())
        digits += two(moment.time().hour()) + two(moment.time().minute());
    if (field.sections.shows(S::Second))
        digits += two(moment.time().second());
    return digits;
}

// The ways the user writes a moment: as the locale writes it in the field's format (where two year
// digits say it), with a four-digit year, in digits alone.
QStringList writings(const Field &field, const QDateTime &moment)
{
    QStringList written;
    if (!showsTwoDigitYear(field.format) || moment.date().year() / 100 == shown.date().year() / 100)
        written.append(field.locale.toString(moment, field.format));
    written.append(field.locale.toString(moment, StrictDateReader::fourDigitYearTwin(field.format)));
    written.append(digitsAlone(field, moment));
    return written;
}

// An independent strict reading of a whole text (a two-digit year nearest the year shown), as the
// field holds it.
QSet<QDateTime> strictReadings(const Field &field, const QString &text)
{
    QSet<QDateTime> readings;
    const StrictDateReader reader(field.locale, field.format);
    for (const StrictDateReader::Reading &reading : reader.read(text, {shown.date().year()})) {
        const QTime time = reading.time && field.sections.showsTime() ? *reading.time : shown.time();
        readings.insert(expected(field, QDateTime(reading.date, time)));
    }
    return readings;
}

// Digits alone by their count, as the moment written so reads.
void addDigitReading(const Field &field, const QString &text, const QDateTime &moment,
                     QSet<QDateTime> &readings)
{
    if (text == digitsAlone(field, moment))
        readings.insert(expected(field, moment));
}

// Texts the user may type by mistake, made from a written moment.
QStringList mistakes(const Field &field, const QString &written, std::mt19937 &random)
{
    const auto below = [&random](qsizetype bound) {
        return bound <= 0 ? qsizetype(0) : std::uniform_int_distribution<qsizetype>(0, bound - 1)(random);
    };
    // Letters the locale does not write: no literal of its format, no AM/PM or month word.
    const auto foreign = [&field](const QString &word) {
        for (const QChar c : word) {
            if (field.sections.isSeparator(c.unicode()) ||
                field.locale.amText().contains(c, Qt::CaseInsensitive) ||
                field.locale.pmText().contains(c, Qt::CaseInsensitive))
                return false;
        }
        return true;
    };
    QStringList made;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QList<QRegularExpressionMatch> numbers;
    for (auto match = number.globalMatch(written); match.hasNext();)
        numbers.append(match.next());
    if (numbers.size() >= 2) {
        const qsizetype first = below(numbers.size());
        const qsizetype second = (first + 1 + below(numbers.size() - 1)) % numbers.size();
        QString swapped = written;
        const QRegularExpressionMatch &a = numbers.at(std::min(first, second));
        const QRegularExpressionMatch &b = numbers.at(std::max(first, second));
        swapped.replace(b.capturedStart(), b.capturedLength(), a.captured());
        swapped.replace(a.capturedStart(), a.capturedLength(), b.captured());
        made.append(swapped);
        QString yearFirst = written;
        yearFirst.replace(numbers.first().capturedStart(), numbers.first().capturedLength(),
                          DateSections::localDigits(QStringLiteral("2031"), field.locale));
        made.append(yearFirst);
    }
    // Inserted between two characters, never inside one written with two UTF-16 units.
    const QList<uint> characters = written.toUcs4();
    const auto inserted = [&](const QString &word) {
        const qsizetype at = below(characters.size() + 1);
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), at) + word +
               QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()) + at,
                                 characters.size() - at);
    };
    made.append(inserted(DateSections::localDigits(QString::number(below(10)), field.locale)));
    for (const QString &word : {QStringLiteral("Ж"), QStringLiteral("ק"), QStringLiteral("ก"),
                                QStringLiteral("xyz"), QStringLiteral("foo")}) {
        if (foreign(word))
            made.append(inserted(word));
    }
    if (foreign(QStringLiteral("Z")))
        made.append(written + QLatin1Char('Z'));
    return made;
}

QList<Field> everyField()
{
    QList<Field> fields;
    QSet<QString> names;
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        if (names.contains(locale.name()))
            continue;
        names.insert(locale.name());
        for (const Kind kind : {Kind::DateAndTime, Kind::Date}) {
            const QString format = formatOf(locale, kind);
            if (const std::optional<DateSections> sections = DateSections::of(format))
                fields.append({locale, format, *sections});
        }
    }
    return fields;
}

} // namespace

namespace {

// The name typed key by key, at once, and pasted on the month selected.
QList<DateReading::Result> monthNameEntered(const Field &field, const QDateTime &at, const QString &name)
{
    const int month = sectionOf(field, DateSections::Kind::Month);
    const QStringList texts = field.sections.textsOf(at, field.locale);
    QList<DateReading::Result> readings;
    DateEntry byKeys(field.sections, field.locale, texts, at, month);
    for (const uint key : name.toUcs4())
        byKeys.type(QString::fromUcs4(reinterpret_cast<const char32_t *>(&key), 1));
    readings.append(byKeys.reading());
    DateEntry atOnce(field.sections, field.locale, texts, at, month);
    atOnce.type(name);
    readings.append(atOnce.reading());
    DateEntry pasted(field.sections, field.locale, texts, at, month);
    const QString refusal = pasted.paste(name);
    readings.append(refusal.isEmpty() ? pasted.reading() : DateReading::Result{{}, refusal});
    return readings;
}

// How a month's name typed or pasted on the month of `at` was misread: that month, the rest of `at`
// kept, or a refusal where that day does not exist then.
QStringList monthNameMisread(const Field &field, const QDateTime &at, const QString &name)
{
    const QSet<int> named = MonthNames::named(field.locale, name);
    const QList<DateReading::Result> readings = monthNameEntered(field, at, name);
    QStringList misread;
    for (qsizetype way = 0; way < readings.size(); ++way) {
        const QDateTime moment = readings.at(way).moment;
        const QDateTime wanted(QDate(at.date().year(), moment.date().month(), at.date().day()), at.time());
        if (named.contains(moment.date().month()) && moment == expected(field, wanted))
            continue;
        if (!moment.isValid() && std::none_of(named.begin(), named.end(), [&at](int month) {
                const QDate day(at.date().year(), month, at.date().day());
                return day.isValid() && QDateTime(day, at.time()).time() == at.time();
            }))
            continue;
        misread.append(QStringLiteral("%1 %2 %3, \"%4\" %5 → %6 %7")
                           .arg(field.locale.name(), field.format, at.toString(Qt::ISODate), name,
                                QStringList{"typed", "typed at once", "pasted"}.at(way),
                                moment.toString(Qt::ISODate), readings.at(way).refusal));
    }
    return misread;
}

} // namespace

// Every locale, both kinds of field: a moment written as the locale writes it or with a four-digit
// year, typed key by key or pasted from any section, or in digits alone pasted anywhere or typed from
// the first section, is that moment; a text made
// from it by mistake is what a strict reading of it says, or refused in words, never another moment;
// a month's name typed or pasted on a month shown by its number is that month, the rest kept.
TEST(DateEntry, EveryLocaleReadsAWholeTextOrRefusesIt)
{
    std::mt19937 random(70);
    const QList<Field> fields = everyField();
    ASSERT_GT(fields.size(), 900);
    QStringList misread;
    QStringList misreadMistakes;
    int mistakesTried = 0;
    for (const Field &field : fields) {
        for (const QDateTime &moment : randomMoments(random, 2)) {
            // A month's name typed or pasted on a month shown by its number.
            if (sectionOf(field, DateSections::Kind::Month) >= 0) {
                const QStringList names = MonthNames::of(field.locale, 1 + int(random() % 12));
                if (!names.isEmpty())
                    misread.append(monthNameMisread(field, moment, names.at(int(random() % names.size()))));
            }
            for (const QString &written : writings(field, moment)) {
                for (int section = 0; section < field.sections.count(); ++section) {
                    for (const bool paste : {false, true}) {
                        // Digits alone typed from a later section fill it and those after it.
                        if (!paste && section > 0 && written == digitsAlone(field, moment))
                            continue;
                        const DateReading::Result reading = enter(field, section, written, paste);
                        if (reading.moment != expected(field, moment))
                            misread.append(QString::fromStdString(traceOf(field, written, section, paste)) +
                                           QLatin1String(" → ") + reading.moment.toString(Qt::ISODate) +
                                           QLatin1Char(' ') + reading.refusal);
                    }
                }
                for (const QString &mistake : mistakes(field, written, random)) {
                    for (const bool paste : {false, true}) {
                        ++mistakesTried;
                        const DateReading::Result reading = enter(field, 0, mistake, paste);
                        if (!reading.moment.isValid() && !reading.refusal.isEmpty())
                            continue;
                        QSet<QDateTime> strict = strictReadings(field, mistake);
                        addDigitReading(field, mistake, moment, strict);
                        if (!strict.contains(reading.moment))
                            misreadMistakes.append(QString::fromStdString(traceOf(field, mistake, 0, paste)) +
                                                   QLatin1String(" → ") +
                                                   reading.moment.toString(Qt::ISODate));
                    }
                }
            }
        }
    }
    EXPECT_TRUE(misread.isEmpty()) << misread.size() << " misread, among them:\n"
                                   << misread.mid(0, 30).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(misreadMistakes.isEmpty())
        << misreadMistakes.size() << " of " << mistakesTried
        << " mistakes read as another moment, among them:\n"
        << misreadMistakes.mid(0, 30).join(QLatin1Char('\n')).toStdString();
}

// A text longer than any date is refused unread: the bound is twice the longest text a field of any
// locale writes (its month names, AM/PM words and direction marks), with a four-digit year.
TEST(DateEntry, NoLocaleWritesADateLongerThanHalfTheBound)
{
    const QDateTime moment(QDate(2026, 9, 28), QTime(23, 58, 59));
    qsizetype longest = 0;
    QString longestText;
    for (const Field &field : everyField()) {
        const QString written =
            field.locale.toString(moment, StrictDateReader::fourDigitYearTwin(field.format));
        if (written.toUcs4().size() > longest) {
            longest = written.toUcs4().size();
            longestText = written;
        }
    }
    EXPECT_LE(2 * longest, DateEntry::longestDate) << longest << ": " << longestText.toStdString();
}

// Every locale's date-and-time field, its month shown by its number: each month's names, short and
// long, the locale's and the English ones, typed key by key or at once, or pasted on the month, are
// that month; the day, year and time stay, the morning's and the evening's. Today a letter that
// begins an AM/PM word turns the half of the day ("Sep" in en_US), other letters of the name are
// refused after it ("Jan"), and a hyphen, dot or blank inside a name ends it ("Sanda-Ɔpɛpɔn").
TEST(DateEntry, EveryMonthsNameTypedOrPastedOnANumericMonthIsThatMonth)
{
    QStringList misread;
    int tried = 0;
    for (const Field &field : everyField()) {
        if (!field.sections.showsTime() || sectionOf(field, DateSections::Kind::Month) < 0)
            continue;
        for (const QTime time : {QTime(10, 5), QTime(22, 5)}) {
            const QDateTime at(QDate(2026, 12, 15), time);
            for (int month = 1; month <= 12; ++month) {
                for (const QString &name : MonthNames::of(field.locale, month)) {
                    ++tried;
                    misread.append(monthNameMisread(field, at, name));
                }
            }
        }
    }
    EXPECT_GT(tried, 10000);
    EXPECT_TRUE(misread.isEmpty()) << misread.size() << " of " << 3 * tried << " misread, among them:\n"
                                   << misread.mid(0, 40).join(QLatin1Char('\n')).toStdString();
}
