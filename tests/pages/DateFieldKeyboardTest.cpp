#include <DateField.h>
#include <DateSectionClick.h>
#include <DateSections.h>
#include <KeyboardTyping.h>
#include <PeriodBar.h>
#include <WithLocale.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <random>

// The real field in a sample of locales, as a user reaches it: a click on a section, then the key
// events a keyboard sends (a Shift press before each shifted character, Ctrl or Alt pressed alone
// between keys, the locale's direction marks typed as keys) or a paste, then Tab. A moment typed
// or pasted whole is that moment wherever the click fell; any other text is what a strict reading
// of the whole text gives, or refused in words with the value unchanged.

namespace {

using Layout = KeyboardTyping::Layout;

const QDateTime shown(QDate(2026, 3, 15), QTime(10, 30, 12));

const QStringList sampleLocales = {"hu_HU", "ko_KR", "ar_SA", "ar_EG", "fa_IR", "de_DE", "ru_RU", "en_US",
                                   "fr_FR", "fr_CA", "sv_SE", "he_IL", "en_GB", "zh_TW", "zh_CN", "ja_JP",
                                   "es_MX", "lt_LT", "en_ZA", "el_GR", "vi_VN", "C"};

enum class Kind { DateAndTime, Date };

QString formatOf(const QLocale &locale, Kind kind)
{
    return kind == Kind::DateAndTime ? locale.dateTimeFormat(QLocale::ShortFormat)
                                     : locale.dateFormat(QLocale::ShortFormat);
}

bool showsTwoDigitYear(const QString &format)
{
    return !format.contains(QLatin1String("yyyy"));
}

bool showsSeconds(const QString &format)
{
    return format.contains(QLatin1Char('s'));
}

// How a text comes into the field.
enum class Way { UsKeyboard, UsKeyboardCtrlBetween, FrenchKeyboardAltBetween, CtrlV, ShiftInsert };

const Way everyWay[] = {Way::UsKeyboard, Way::UsKeyboardCtrlBetween, Way::FrenchKeyboardAltBetween,
                        Way::CtrlV, Way::ShiftInsert};

QString nameOf(Way way)
{
    const QMap<Way, QString> names{{Way::UsKeyboard, "US keyboard"},
                                   {Way::UsKeyboardCtrlBetween, "US keyboard, Ctrl between keys"},
                                   {Way::FrenchKeyboardAltBetween, "French keyboard, Alt between keys"},
                                   {Way::CtrlV, "Ctrl+V"},
                                   {Way::ShiftInsert, "Shift+Insert"}};
    return names.value(way);
}

void enter(Way way, const QString &text)
{
    switch (way) {
    case Way::UsKeyboard:
        return KeyboardTyping(Layout::UsQwerty).type(text);
    case Way::UsKeyboardCtrlBetween:
        return KeyboardTyping(Layout::UsQwerty).withLoneKeyBetween(Qt::Key_Control).type(text);
    case Way::FrenchKeyboardAltBetween:
        return KeyboardTyping(Layout::FrenchAzerty).withLoneKeyBetween(Qt::Key_Alt).type(text);
    case Way::CtrlV:
        QGuiApplication::clipboard()->setText(text);
        return KeyboardTyping().press(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    case Way::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        return KeyboardTyping().press(Qt::Key_Insert, Qt::ShiftModifier);
    }
}

// A text entered into a field of the sample: how, and into which section clicked first.
struct Entry
{
    QString locale;
    QString format;
    Way way;
    int section;
    QString text;
};

QString stamp(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// What one entry left: where the typing began and whether the keys stayed in the field, then the
// field after Tab.
struct Outcome
{
    bool clicked = false;
    bool keptFocus = false;
    QDateTime value;
    QString refusal;
    // The words of a paste refused without marking the field, said in a tip.
    QString said;
    QString shows;
};

// A field in the locale between two others, in a shown and active window; it holds `shown`
// before every entry.
class FieldUnderKeyboard
{
public:
    FieldUnderKeyboard(const QLocale &locale, Kind kind) : m_inLocale(locale)
    {
        m_before = new QLineEdit(&m_window);
        field = new DateField(&m_window);
        m_after = new QLineEdit(&m_window);
        field->setDisplayFormat(formatOf(locale, kind));
        field->setGeometry(0, 30, 320, 26);
        m_after->move(0, 60);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        sections = DateSections::of(field->displayFormat());
        reset();
        // The field shows the same text before every entry: the sections stand where they stood.
        for (int i = 0; i < sectionCount(); ++i)
            m_clickAt.append(sectionPoint(*field, i));
    }

    // A click on the section, the text entered, Tab.
    Outcome enter(const Entry &entry)
    {
        const int section = entry.section;
        reset();
        Outcome outcome;
        if (!m_clickAt.at(section))
            return outcome;
        QTest::mouseClick(lineEdit(), Qt::LeftButton, {}, *m_clickAt.at(section));
        if (lineEdit()->selectedText() != sections->textsOf(shown, field->locale()).at(section))
            return outcome;
        outcome.clicked = true;
        ::enter(entry.way, entry.text);
        outcome.said = QToolTip::isVisible() ? QToolTip::text() : QString();
        outcome.keptFocus = field->hasFocus();
        KeyboardTyping().press(Qt::Key_Tab);
        outcome.value = field->dateTime();
        outcome.refusal = field->isRefused() ? field->refusal() : QString();
        outcome.shows = lineEdit()->text();
        return outcome;
    }

    // Tab into the field from the one before, as after a click elsewhere.
    void tabIn()
    {
        reset();
        m_before->setFocus();
        KeyboardTyping().press(Qt::Key_Tab);
    }

    int sectionCount() const { return sections ? sections->count() : 0; }

    DateField *field = nullptr;
    std::optional<DateSections> sections;

private:
    // A value set from the program ends whatever was typed or refused.
    void reset()
    {
        // A tip an earlier entry left is no word of this one.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel"))
                widget->hide();
        }
        m_after->setFocus();
        field->setDateTime(shown.addDays(1));
        field->setDateTime(shown);
    }

    QLineEdit *lineEdit() const { return field->findChild<QLineEdit *>(); }

    WithLocale m_inLocale;
    QWidget m_window;
    QLineEdit *m_before = nullptr;
    QLineEdit *m_after = nullptr;
    QList<std::optional<QPoint>> m_clickAt;
};

// What went wrong, counted by way in and by where the typing began.
class Findings
{
public:
    // `meant`: what the entry should have left.
    void add(const Entry &entry, const QString &meant, const Outcome &outcome)
    {
        ++m_byWay[nameOf(entry.way)];
        ++m_byStart[entry.section == 0 ? QStringLiteral("the first section")
                                       : QStringLiteral("a later section")];
        // A few of each locale, so that every kind of fault shows.
        if (++m_byLocale[entry.locale] <= 3)
            m_examples.append(QStringLiteral("%1 %2, %3, section %4: \"%5\" %6, %7")
                                  .arg(entry.locale, entry.format, nameOf(entry.way))
                                  .arg(entry.section)
                                  .arg(entry.text, meant, describe(outcome)));
    }
    void countCase() { ++m_cases; }
    bool isEmpty() const { return m_examples.isEmpty(); }

    std::string report() const
    {
        int failed = 0;
        for (const int count : m_byWay)
            failed += count;
        QString text = QStringLiteral("%1 of %2 entries went wrong\n").arg(failed).arg(m_cases);
        for (const QMap<QString, int> *counts : {&m_byWay, &m_byStart, &m_byLocale}) {
            for (auto it = counts->begin(); it != counts->end(); ++it)
                text += QStringLiteral("  %1: %2\n").arg(it.key()).arg(it.value());
        }
        return (text + m_examples.join(QLatin1Char('\n'))).toStdString();
    }

private:
    static QString describe(const Outcome &outcome)
    {
        if (!outcome.clicked)
            return QStringLiteral("(the click did not select the section)");
        QString text = QStringLiteral("left %1, shows \"%2\"").arg(stamp(outcome.value), outcome.shows);
        if (!outcome.refusal.isEmpty())
            text += QStringLiteral(", refused: ") + outcome.refusal;
        if (!outcome.said.isEmpty())
            text += QStringLiteral(", said: ") + outcome.said;
        if (!outcome.keptFocus)
            text += QStringLiteral(", the focus left the field while typing");
        return text;
    }

    int m_cases = 0;
    QMap<QString, int> m_byWay;
    QMap<QString, int> m_byStart;
    QMap<QString, int> m_byLocale;
    QStringList m_examples;
};

// Moments from a fixed seed: a day above 12 and a PM hour, in a year other than the one shown,
// one of them of another century (typed with four digits where the field shows two).
QList<QDateTime> momentsFrom(std::mt19937 &random)
{
    const auto in = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    QList<QDateTime> moments;
    for (const int year : {in(2000, 2025), in(1950, 1999), in(2027, 2099)})
        moments.append(
            QDateTime(QDate(year, in(1, 12), in(13, 28)), QTime(in(12, 23), in(0, 59), in(0, 59))));
    return moments;
}

// The moment the field must hold: the date and time typed with the seconds the field shows, a
// date field holding the day's first moment.
QDateTime expected(const QString &format, Kind kind, const QDateTime &moment)
{
    if (kind == Kind::Date)
        return moment.date().startOfDay();
    const QTime time = moment.time();
    return QDateTime(moment.date(),
                     QTime(time.hour(), time.minute(), showsSeconds(format) ? time.second() : 0));
}

QString fourDigitYearTwin(const QString &format)
{
    QString twin = format;
    return showsTwoDigitYear(format) ? twin.replace(QLatin1String("yy"), QLatin1String("yyyy")) : twin;
}

// The format's date letters in their order, as digits alone write them ("MMddyy" for "M/d/yy").
QString digitsFormat(const DateSections &sections, bool fourDigitYear)
{
    using SectionKind = DateSections::Kind;
    QString format;
    for (int i = 0; i < sections.count(); ++i) {
        const SectionKind kind = sections.at(i).kind;
        if (kind == SectionKind::Day)
            format += QLatin1String("dd");
        else if (kind == SectionKind::Month || kind == SectionKind::MonthName)
            format += QLatin1String("MM");
        else if (kind == SectionKind::Year)
            format += fourDigitYear ? QLatin1String("yyyy") : QLatin1String("yy");
    }
    return format;
}

// Two year digits say the year nearest the one shown.
bool inShownCentury(const QDateTime &moment)
{
    const int ahead = moment.date().year() - shown.date().year();
    return ahead <= 50 && ahead > -50;
}

bool isDigitsAlone(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The moment as the locale writes it in the format (two year digits only for the century shown),
// with four year digits, and as digits alone (a date with two or four year digits, the time as
// HHmm after it).
QStringList writtenForms(const QLocale &locale, const QString &format, Kind kind, const QDateTime &moment)
{
    QStringList forms;
    if (!showsTwoDigitYear(format) || inShownCentury(moment))
        forms.append(locale.toString(moment, format));
    if (showsTwoDigitYear(format))
        forms.append(locale.toString(moment, fourDigitYearTwin(format)));
    // Digits alone say no seconds: left to the field's own tests where it shows them.
    if (showsSeconds(format))
        return forms;
    const std::optional<DateSections> sections = DateSections::of(format);
    const QString time = kind == Kind::DateAndTime ? QStringLiteral("HHmm") : QString();
    for (const bool fourDigitYear : {false, true}) {
        if (fourDigitYear || inShownCentury(moment))
            forms.append(QLocale::c().toString(moment, digitsFormat(*sections, fourDigitYear) + time));
    }
    return forms;
}

// Gives the body a field of each kind in each locale of the sample, the random source of the seed
// and the findings to add to; none must be found.
template <class Body> void expectNothingFoundInTheSample(unsigned seed, Body body)
{
    std::mt19937 random(seed);
    Findings findings;
    for (const QString &name : sampleLocales) {
        const QLocale locale(name);
        for (const Kind kind : {Kind::DateAndTime, Kind::Date}) {
            FieldUnderKeyboard date(locale, kind);
            const QString format = date.field->displayFormat();
            ASSERT_TRUE(date.sections) << name.toStdString() << " " << format.toStdString();
            body(random, findings, locale, kind, format, date);
        }
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.report();
}

} // namespace

// Every moment, written each way and entered each way from every section a click selects, is
// the moment after Tab (digits alone typed: from the first section only), and the keys stay in the
// field until Tab. Today a key that writes nothing
// (the Shift before ":", a Ctrl or Alt alone) ends the typing, a direction mark typed moves the
// focus out, and keys and pastes begin in the section clicked, reading a whole date from there.
TEST(DateFieldKeyboard, AMomentTypedOrPastedWholeIsThatMomentWhereverTheClickFell)
{
    expectNothingFoundInTheSample(70, [](std::mt19937 &random, Findings &findings, const QLocale &locale,
                                         Kind kind, const QString &format, FieldUnderKeyboard &date) {
        for (const QDateTime &moment : momentsFrom(random)) {
            for (const QString &written : writtenForms(locale, format, kind, moment)) {
                for (const Way way : everyWay) {
                    for (int section = 0; section < date.sectionCount(); ++section) {
                        // Digits alone typed after a click on a later section fill it and the next.
                        const bool typed = way != Way::CtrlV && way != Way::ShiftInsert;
                        if (typed && section > 0 && isDigitsAlone(written))
                            continue;
                        findings.countCase();
                        const Entry entry{locale.name(), format, way, section, written};
                        const QDateTime meant = expected(format, kind, moment);
                        const Outcome outcome = date.enter(entry);
                        if (!outcome.clicked || !outcome.keptFocus || outcome.value != meant)
                            findings.add(entry, QStringLiteral("meant ") + stamp(meant), outcome);
                    }
                }
            }
        }
    });
}

namespace {

// The runs of date letters in a format, outside its quoted literals: where each starts and how long.
QList<std::pair<int, int>> dateRuns(const QString &format)
{
    QList<std::pair<int, int>> runs;
    bool quoted = false;
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        int end = i + 1;
        while (end < format.size() && format.at(end) == c)
            ++end;
        if (!quoted && QStringView(u"dMy").contains(c))
            runs.append({i, end - i});
        i = end;
    }
    return runs;
}

// The format with two runs of date letters changed over.
QString swapped(const QString &format, std::pair<int, int> first, std::pair<int, int> second)
{
    if (first.first > second.first)
        std::swap(first, second);
    const QString one = format.mid(first.first, first.second);
    const QString two = format.mid(second.first, second.second);
    return format.left(first.first) + two +
           format.mid(first.first + first.second, second.first - first.first - first.second) + one +
           format.mid(second.first + second.second);
}

int runOf(const QString &format, const QList<std::pair<int, int>> &runs, QChar letter)
{
    for (int i = 0; i < runs.size(); ++i) {
        if (format.at(runs.at(i).first) == letter)
            return i;
    }
    return -1;
}

// A text a user may enter that is not the moment as written: sections changed over, a year where
// the day stands, a digit too many, letters of another script, or a word the locale does not write.
QString randomText(std::mt19937 &random, const QLocale &locale, const QString &format, int mutation)
{
    const auto in = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const QDateTime moment(QDate(in(1990, 2040), in(1, 12), in(1, 28)), QTime(in(0, 23), in(0, 59)));
    const QString whole = fourDigitYearTwin(format);
    const QList<std::pair<int, int>> runs = dateRuns(whole);
    const QString written = locale.toString(moment, whole);
    const int at = in(0, int(written.size()));
    switch (mutation) {
    case 0: {
        const int first = in(0, int(runs.size()) - 1);
        const int second = (first + in(1, int(runs.size()) - 1)) % int(runs.size());
        return locale.toString(moment, swapped(whole, runs.at(first), runs.at(second)));
    }
    case 1:
        return locale.toString(moment, swapped(whole, runs.at(runOf(whole, runs, QLatin1Char('d'))),
                                               runs.at(runOf(whole, runs, QLatin1Char('y')))));
    case 2:
        return written.left(at) + QString::number(in(0, 9)) + written.mid(at);
    case 3: {
        const QStringList others = {"下午", "ж", "שלום", "ก", "Ω", "ä"};
        return written.left(at) + others.at(in(0, int(others.size()) - 1)) + written.mid(at);
    }
    default: {
        const QStringList words = {"tomorrow", "xyz", "noon"};
        return written.left(at) + words.at(in(0, int(words.size()) - 1)) + written.mid(at);
    }
    }
}

// The text with every digit, of any script, written in the locale's digits.
QString inDigitsOf(const QString &text, const QLocale &locale)
{
    const char32_t zero = locale.zeroDigit().toUcs4().value(0, '0');
    QString result;
    for (const char32_t c : text.toUcs4()) {
        const int digit = QChar::digitValue(c);
        const char32_t written = digit >= 0 ? zero + char32_t(digit) : c;
        result += QString::fromUcs4(&written, 1);
    }
    return result;
}

// The format and the ways people write it otherwise: a four-digit year, single-letter day, month
// and hour, and a 24-hour clock written with AM/PM words.
QStringList formatVariants(const QString &format)
{
    QStringList variants{format, fourDigitYearTwin(format)};
    for (int i = 0, count = int(variants.size()); i < count; ++i) {
        QString single = variants.at(i);
        single.replace(QRegularExpression(QStringLiteral("(?<!M)MM(?!M)")), QStringLiteral("M"));
        single.replace(QLatin1String("dd"), QLatin1String("d"));
        single.replace(QLatin1String("HH"), QLatin1String("H"));
        single.replace(QLatin1String("hh"), QLatin1String("h"));
        variants.append(single);
    }
    if (format.contains(QLatin1Char('H')) && !format.contains(QLatin1Char('A'), Qt::CaseInsensitive)) {
        for (int i = 0, count = int(variants.size()); i < count; ++i) {
            QString twelve = variants.at(i);
            twelve.replace(QLatin1Char('H'), QLatin1Char('h'));
            const int hour = int(twelve.indexOf(QLatin1Char('h')));
            variants.append(twelve + QLatin1String(" AP"));
            variants.append(twelve.left(hour) + QLatin1String("AP") + twelve.mid(hour));
            variants.append(twelve.left(hour) + QLatin1String("AP ") + twelve.mid(hour));
        }
    }
    variants.removeDuplicates();
    return variants;
}

// The times a text that says none leaves: the one held, or it without the seconds the field hides.
QList<QTime> keptTimes(const QString &format)
{
    return {shown.time(),
            showsSeconds(format) ? shown.time() : QTime(shown.time().hour(), shown.time().minute())};
}

// Digits alone by their count: six a date with a two-digit year in the format's order, eight one
// with four, ten and twelve the same and HHmm.
QList<QDateTime> digitsReadings(const QString &text, const QString &format, Kind kind)
{
    const QString digits = DateSections::asciiDigits(text);
    if (digits.size() != text.size() || !QList<qsizetype>{6, 8, 10, 12}.contains(digits.size()))
        return {};
    const bool withTime = digits.size() >= 10;
    if (withTime && kind == Kind::Date)
        return {};
    const std::optional<DateSections> sections = DateSections::of(format);
    const QString dateFormat = digitsFormat(*sections, digits.size() % 4 == 0);
    const QDateTime read =
        QLocale::c().toDateTime(digits, dateFormat + (withTime ? QStringLiteral("HHmm") : QString()));
    if (!read.isValid())
        return {};
    QDate date = read.date();
    if (!dateFormat.contains(QLatin1String("yyyy")))
        date.setDate(shown.date().year() / 100 * 100 + date.year() % 100, date.month(), date.day());
    if (withTime)
        return {QDateTime(date, read.time())};
    QList<QDateTime> readings;
    for (const QTime &time : keptTimes(format))
        readings.append(QDateTime(date, time));
    return readings;
}

QList<QDateTime> isoReadings(const QString &text, const QString &format)
{
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[T ](\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    const QRegularExpressionMatch match = iso.match(inDigitsOf(text.trimmed(), QLocale::c()));
    if (!match.hasMatch())
        return {};
    const auto part = [&match](int index) { return match.captured(index).toInt(); };
    const QDate date(part(1), part(2), part(3));
    if (!match.hasCaptured(4))
        return {QDateTime(date, keptTimes(format).at(0)), QDateTime(date, keptTimes(format).at(1))};
    return {QDateTime(date, QTime(part(4), part(5), part(6)))};
}

// Every moment a strict reading of the whole text may give in a field of the format (holding
// `shown`): the format and its variants in the locale's words or English ones, digits alone by
// their count, yyyy-MM-dd[ HH:mm[:ss]]. None: the text is no date and must be refused.
QList<QDateTime> strictReadings(const QString &text, const QLocale &locale, const QString &format, Kind kind,
                                const DateField &field)
{
    QList<QDateTime> readings = digitsReadings(text, format, kind) + isoReadings(text, format);
    for (const QLocale &words : {locale, QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const QString inDigits = inDigitsOf(text, words);
        for (const QString &variant : formatVariants(format)) {
            QDateTime read = kind == Kind::Date ? QDateTime(words.toDate(inDigits, variant), shown.time())
                                                : words.toDateTime(inDigits, variant);
            if (!read.isValid())
                continue;
            // Qt reads two year digits as the 1900s; the field, as the century it shows.
            if (showsTwoDigitYear(variant)) {
                const QDate date = read.date();
                read.setDate(
                    QDate(shown.date().year() / 100 * 100 + date.year() % 100, date.month(), date.day()));
            }
            readings.append(read);
        }
    }
    QList<QDateTime> taken;
    for (const QDateTime &reading : std::as_const(readings)) {
        if (reading.isValid() && reading >= field.minimumDateTime() && reading <= field.maximumDateTime())
            taken.append(kind == Kind::Date ? reading.date().startOfDay() : reading);
    }
    return taken;
}

} // namespace

// Texts that are not the moment as written end at what a strict reading of the whole text gives,
// or are refused in words with the value unchanged (a paste refused is said, the field unmarked);
// never at another value. Today a section read alone takes what fits and moves or drops the rest,
// and letters it cannot read are dropped.
TEST(DateFieldKeyboard, AnyOtherTextIsReadWholeOrRefusedInWords)
{
    expectNothingFoundInTheSample(7070, [](std::mt19937 &random, Findings &findings, const QLocale &locale,
                                           Kind kind, const QString &format, FieldUnderKeyboard &date) {
        for (int i = 0; i < 15; ++i) {
            const QString text = randomText(random, locale, format, i % 5);
            const QList<QDateTime> readings = strictReadings(text, locale, format, kind, *date.field);
            const int section = std::uniform_int_distribution<int>(0, date.sectionCount() - 1)(random);
            for (const Way way : {Way::UsKeyboardCtrlBetween, Way::CtrlV}) {
                findings.countCase();
                const Entry entry{locale.name(), format, way, section, text};
                const Outcome outcome = date.enter(entry);
                const bool refused =
                    (!outcome.refusal.isEmpty() || !outcome.said.isEmpty()) && outcome.value == shown;
                const bool read = outcome.refusal.isEmpty() && readings.contains(outcome.value);
                if (!outcome.clicked || !outcome.keptFocus || !(refused || read))
                    findings.add(entry,
                                 QStringLiteral("reads as ") +
                                     (readings.isEmpty() ? QStringLiteral("nothing") : stamp(readings.at(0))),
                                 outcome);
            }
        }
    });
}

// The keys a US keyboard sends for a date and time as each locale writes it, with a Ctrl, Alt or
// AltGr pressed alone after every key: the typing goes on through them. Today the Shift before ":"
// (and any of the three) ends the typing and the minutes are read into the next section.
TEST(DateFieldKeyboard, AKeyThatWritesNothingLeavesTheTypingAsItWas)
{
    const QDateTime moments[] = {QDateTime(QDate(2026, 12, 15), QTime(22, 5)),
                                 QDateTime(QDate(2026, 11, 5), QTime(11, 45))};
    const Qt::Key loneKeys[] = {Qt::Key_unknown, Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr};
    for (const char *name : {"en_US", "hi_IN", "bn_BD", "el_GR", "ckb_IQ", "am_ET", "ar_SA", "C"}) {
        const QLocale locale(QString::fromLatin1(name));
        FieldUnderKeyboard date(locale, Kind::DateAndTime);
        for (const QDateTime &moment : moments) {
            const QString written = locale.toString(moment, date.field->displayFormat());
            for (const Qt::Key lone : loneKeys) {
                date.tabIn();
                KeyboardTyping(Layout::UsQwerty).withLoneKeyBetween(lone).type(written);
                const std::string trace =
                    std::string(name) + " \"" + written.toStdString() + "\" with " +
                    (lone == Qt::Key_unknown ? "Shift alone" : QKeySequence(lone).toString().toStdString()) +
                    " between keys";
                EXPECT_TRUE(date.field->hasFocus()) << trace;
                KeyboardTyping().press(Qt::Key_Tab);
                EXPECT_EQ(date.field->dateTime().toString(Qt::ISODate), moment.toString(Qt::ISODate))
                    << trace << ", shows " << date.field->text().toStdString() << " "
                    << date.field->refusal().toStdString();
            }
        }
    }
}

// A right-to-left mark typed as a key (AltGr on a Persian-like keyboard) between the day and the
// month of a journal's From stays in the field: the focus stays and To is left as it was. Today
// the mark goes to the base field, which moves the focus, and the month is typed into To.
TEST(DateFieldKeyboard, ADirectionMarkTypedStaysInTheField)
{
    const WithLocale arabic(QLocale(QLocale::Arabic, QLocale::SaudiArabia));
    PeriodBar bar;
    bar.resize(700, 60);
    bar.setPeriod(
        {QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QDateTime(QDate(2026, 3, 20), QTime(0, 0)), bar.clock()});
    bar.show();
    QApplication::setActiveWindow(&bar);
    bar.dateFrom()->setFocus(Qt::TabFocusReason);
    KeyboardTyping(Layout::PersianLike).type(QStringLiteral(u"١٥\u200F١١"));
    EXPECT_TRUE(bar.dateFrom()->hasFocus()) << bar.dateFrom()->text().toStdString();
    EXPECT_EQ(bar.dateTo()->date(), QDate(2026, 3, 20)) << bar.dateTo()->text().toStdString();
}
