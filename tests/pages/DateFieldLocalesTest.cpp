#include <DateField.h>
#include <DateReading.h>
#include <DateSections.h>
#include <DateTyping.h>
#include <WithLocale.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

// Every locale Qt knows, both kinds of date field: a document's date and time (the locale's short
// date-and-time format, as the field takes it by default) and a report period's date (its short
// date format). A few moments are typed as the locale writes them in the field's own format, key by
// key and pasted, and read back exactly: a day above 12 with a PM hour, another year, and a year
// typed with four digits where the field shows two (one of another century among them).

namespace {

const QDateTime shown(QDate(2026, 3, 15), QTime(10, 30, 12));

const QList<QDateTime> moments = {
    QDateTime(QDate(2026, 12, 14), QTime(21, 5)),
    QDateTime(QDate(2025, 1, 28), QTime(9, 45)),
    QDateTime(QDate(2031, 7, 19), QTime(18, 0)),
    QDateTime(QDate(1999, 11, 30), QTime(23, 59)),
};

enum class Kind { DateAndTime, Date };

QString formatOf(const QLocale &locale, Kind kind)
{
    return kind == Kind::DateAndTime ? locale.dateTimeFormat(QLocale::ShortFormat)
                                     : locale.dateFormat(QLocale::ShortFormat);
}

// The moment as the locale writes it in the field's format; a year the field shows with two digits
// written with four, as the user may type it (and must, for a year of another century).
QString writtenAs(const QLocale &locale, const QString &format, const QDateTime &moment, bool fourDigitYear)
{
    QString written = format;
    if (fourDigitYear && !format.contains(QLatin1String("yyyy")))
        written.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(moment, written);
}

// A year of another century than the one shown is typed whole.
bool needsFourDigits(const QDateTime &moment)
{
    return moment.date().year() / 100 != shown.date().year() / 100;
}

// What the field holds afterwards: the moment typed, with the seconds the field shows (none); a
// field showing the date alone holds the day's first moment.
QDateTime expected(const QString &format, const QDateTime &moment)
{
    if (!format.contains(QLatin1Char('h'), Qt::CaseInsensitive))
        return moment.date().startOfDay();
    const bool seconds = format.contains(QLatin1Char('s'));
    return QDateTime(moment.date(), QTime(moment.time().hour(), moment.time().minute(),
                                          seconds ? moment.time().second() : 0));
}

// A keyboard types no direction marks: the keys are the written text without them.
QStringList keysOf(const QString &written)
{
    QStringList keys;
    for (const uint c : written.toUcs4()) {
        if (QChar::category(char32_t(c)) != QChar::Other_Format)
            keys.append(QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1));
    }
    return keys;
}

QString trace(const QLocale &locale, const QString &format, const QString &written)
{
    return locale.name() + QLatin1Char(' ') + format + QLatin1String(": ") + written;
}

} // namespace

// The reader alone, for every locale: DateTyping fed key by key and at once (a paste), DateReading.
TEST(DateFieldLocales, EveryLocaleReadsAMomentWrittenInItsOwnFormat)
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 500);
    QStringList failures;
    QSet<QString> untyped;
    for (const QLocale &locale : locales) {
        for (const Kind kind : {Kind::DateAndTime, Kind::Date}) {
            const QString format = formatOf(locale, kind);
            const std::optional<DateSections> sections = DateSections::of(format);
            if (!sections) {
                untyped.insert(locale.name() + QLatin1Char(' ') + format);
                continue;
            }
            for (const QDateTime &moment : moments) {
                for (const bool fourDigitYear : {false, true}) {
                    if (needsFourDigits(moment) && !fourDigitYear && !format.contains(QLatin1String("yyyy")))
                        continue;
                    const QString written = writtenAs(locale, format, moment, fourDigitYear);
                    DateTyping keys(*sections, locale, sections->textsOf(shown, locale), 0);
                    for (const QString &key : keysOf(written))
                        keys.type(key);
                    DateTyping pasted(*sections, locale, sections->textsOf(shown, locale), 0);
                    pasted.type(written);
                    for (const DateTyping *typing : {&keys, &pasted}) {
                        const DateReading::Result read =
                            DateReading::read(*sections, typing->texts(), shown, locale);
                        if (read.moment != expected(format, moment))
                            failures.append(
                                trace(locale, format, written) +
                                (typing == &keys ? QLatin1String(" typed: ") : QLatin1String(" pasted: ")) +
                                read.moment.toString(Qt::ISODate) + QLatin1Char(' ') + read.refusal);
                    }
                }
            }
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " misread, among them:\n"
                                    << failures.mid(0, 40).join(QLatin1Char('\n')).toStdString();
    // Every locale's short formats hold only sections a user types.
    EXPECT_TRUE(untyped.isEmpty()) << QStringList(untyped.values()).join(QLatin1Char('\n')).toStdString();
}

namespace {

// The keys of a text, each as a keyboard sends it to the focused field.
void typeInto(QWidget *field, const QString &text)
{
    for (const QString &key : keysOf(text)) {
        const char32_t c = key.toUcs4().constFirst();
        if (c < 0x80)
            QTest::keyClick(field, char(c));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key(QString(key).toUpper().toUcs4().constFirst()),
                                key, Qt::NoModifier);
    }
}

// A field made in the locale, between two others, holding `shown`.
struct FieldInLocale
{
    FieldInLocale(const QLocale &locale, Kind kind) : inLocale(locale)
    {
        before = new QLineEdit(&window);
        field = new DateField(&window);
        after = new QLineEdit(&window);
        if (kind == Kind::Date)
            field->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
        field->setDateTime(shown);
        field->setGeometry(0, 30, 300, 26);
        after->move(0, 60);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    void enter()
    {
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
    }

    WithLocale inLocale;
    QWidget window;
    QLineEdit *before = nullptr;
    DateField *field = nullptr;
    QLineEdit *after = nullptr;
};

} // namespace

// The real field in a sample of locales: the moment typed key by key, or pasted with Ctrl+V, after
// Tab; every key stays in the field until Tab leaves it.
TEST(DateFieldLocales, TheFieldTakesAMomentTypedOrPastedInASampleOfLocales)
{
    const QStringList sample = {"hu_HU", "ko_KR", "ar_SA", "ar_EG", "fa_IR", "de_DE", "ru_RU",
                                "en_US", "fr_FR", "fr_CA", "sv_SE", "he_IL", "en_GB", "zh_TW",
                                "ja_JP", "es_CO", "sq_AL", "as_IN", "bg_BG", "C"};
    for (const QString &name : sample) {
        const QLocale locale(name);
        for (const Kind kind : {Kind::DateAndTime, Kind::Date}) {
            const QString format = formatOf(locale, kind);
            for (const QDateTime &moment : moments) {
                const bool fourDigitYear = needsFourDigits(moment) || moment.date().year() > 2030;
                const QString written = writtenAs(locale, format, moment, fourDigitYear);
                const std::string where = trace(locale, format, written).toStdString();
                for (const bool paste : {false, true}) {
                    FieldInLocale date(locale, kind);
                    ASSERT_EQ(date.field->displayFormat(), format) << where;
                    date.enter();
                    ASSERT_TRUE(date.field->hasFocus()) << where;
                    if (paste) {
                        QGuiApplication::clipboard()->setText(written);
                        QTest::keyClick(date.field, Qt::Key_V, Qt::ControlModifier);
                    } else {
                        typeInto(date.field, written);
                    }
                    EXPECT_TRUE(date.field->hasFocus()) << where << (paste ? " pasted" : " typed");
                    QTest::keyClick(date.field, Qt::Key_Tab);
                    EXPECT_EQ(date.field->dateTime(), expected(format, moment))
                        << where << (paste ? " pasted" : " typed") << ", shows "
                        << date.field->text().toStdString() << " " << date.field->refusal().toStdString();
                }
            }
        }
    }
}
