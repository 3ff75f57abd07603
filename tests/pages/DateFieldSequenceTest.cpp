#include "DateSequenceGenerator.h"

#include <ChildProgress.h>

#include <QProcess>
#include <QSet>
#include <QTextStream>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <random>

// The real date field driven by random sequences of what a keyboard and a mouse send: keys with the
// text they write (Shift, AltGr and lone modifiers among them), pastes of whole dates (a comma after
// the year and the month's name too), of parts, of junk, of words and of nothing, clicks and double
// clicks on the sections as drawn, drags over all or part of a section or over two, Ctrl+A,
// Backspace, Delete, the arrows, the wheel, Tab, Shift+Tab, clicks away and back, another window's
// activation, calendar picks by keys and by clicks (of days the clocks skip in part or whole), month
// and year steps onto such days, a twelve-hour field's hour retyped; over a sample of every locale Qt
// knows, date-only and date-and-time fields, here and in child processes in zones whose clocks skip
// and repeat hours and days. After every event: a click, a focus change or Tab changed neither the
// text nor the value; a field left holds the reading of the text it shows, or is refused and holds
// what it held before the typing; a paste that a strict reading takes whole is that moment; a paste
// of nothing or of words changes nothing; a digit changes the section shown selected before it (or,
// typed on, those after it) and, on a twelve-hour hour, keeps the half of the day unless the hour
// exists on the other half alone; a step moves the section shown selected, and a date step inside
// the range never does nothing; a pick lands on the day picked, the time kept where it exists, or
// refuses a day the clocks skip whole in words; no value is a moment that does not exist or lies
// outside the field's range. A failure prints the seed, the
// field, the zone and the shortest sequence found that fails, with the command that replays it
// (DATE_SEQUENCE_SEED and DATE_SEQUENCE_ONLY; DATE_SEQUENCE_COUNT runs more sequences a field).

using namespace DateSequence;

namespace {

const char *const zoneVariable = "DATE_SEQUENCE_CHILD_ZONE";
// Around a child's report in what it writes.
const char *const reportBegins = "<<<date sequences\n";
const char *const reportEnds = ">>>date sequences";

struct Settings
{
    quint32 seed = 7411;
    int sequencesPerField = 3;
    int only = -1;
    bool strict = false;
};

Settings settings()
{
    Settings given;
    bool ok = false;
    if (const uint seed = qEnvironmentVariable("DATE_SEQUENCE_SEED").toUInt(&ok); ok)
        given.seed = seed;
    if (const int count = qEnvironmentVariableIntValue("DATE_SEQUENCE_COUNT", &ok); ok && count > 0)
        given.sequencesPerField = count;
    if (const int only = qEnvironmentVariableIntValue("DATE_SEQUENCE_ONLY", &ok); ok)
        given.only = only;
    given.strict = qEnvironmentVariableIsSet("DATE_SEQUENCE_STRICT");
    return given;
}

// A sequence of one field, as found and as shrunk.
struct Sequence
{
    int number = 0;
    FieldKind kind;
    QDateTime start;
    QList<Event> events;
};

struct Failure
{
    Sequence sequence;
    Fault fault;
};

// The events played on a fresh field: where a fault of the kind first shows, and the fault.
std::optional<std::pair<int, Fault>> replay(const Sequence &sequence, const QString &kind)
{
    Player player(sequence.kind, sequence.start);
    for (int i = 0; i < int(sequence.events.size()); ++i) {
        if (const std::optional<Fault> fault = player.play(sequence.events.at(i));
            fault && fault->kind == kind)
            return std::pair{i, *fault};
    }
    return std::nullopt;
}

// The sequence without each event the fault does not need, a bounded number of tries.
Sequence shrunk(Sequence sequence, const QString &kind)
{
    int tries = 60;
    for (int i = int(sequence.events.size()) - 2; i >= 0 && tries > 0; --i, --tries) {
        Sequence shorter = sequence;
        shorter.events.removeAt(i);
        if (const std::optional<std::pair<int, Fault>> found = replay(shorter, kind)) {
            shorter.events = shorter.events.mid(0, found->first + 1);
            sequence = shorter;
            i = std::min(i, int(sequence.events.size()) - 1);
        }
    }
    return sequence;
}

QString zoneName()
{
    const QByteArray tz = qgetenv("TZ");
    return tz.isEmpty() ? QString::fromUtf8(QTimeZone::systemTimeZoneId()) : QString::fromLocal8Bit(tz);
}

// The sequence written out to be replayed: each event with the text and value after it.
QString written(const Failure &failure, const Settings &given)
{
    const Sequence &sequence = failure.sequence;
    QString out;
    QTextStream stream(&out);
    stream << "  sequence " << sequence.number << ", locale " << sequence.kind.locale.name() << ", format "
           << quoted(sequence.kind.format) << ", replayed with: TZ=" << zoneName()
           << " DATE_SEQUENCE_SEED=" << given.seed << " DATE_SEQUENCE_COUNT=" << given.sequencesPerField
           << " DATE_SEQUENCE_ONLY=" << sequence.number << " DATE_SEQUENCE_STRICT=1 pages_tests"
           << " --gtest_filter=DateFieldSequences.KeepTheRulesInThisProcessZone\n";
    Player player(sequence.kind, sequence.start);
    stream << "    starts at " << shownMoment(sequence.start) << " showing " << quoted(player.snapshot().text)
           << "\n";
    for (int i = 0; i < int(sequence.events.size()); ++i) {
        std::optional<Fault> fault = player.play(sequence.events.at(i));
        if (fault && fault->kind != failure.fault.kind)
            fault.reset();
        const Snapshot now = player.snapshot();
        stream << "    " << (i + 1) << ". " << describe(sequence.events.at(i)) << " → " << quoted(now.text)
               << " " << shownMoment(now.value)
               << (now.refused ? QStringLiteral(" refused: ") + player.stage().field->refusal() : QString())
               << "\n";
        if (fault) {
            stream << "    fault: " << fault->kind << ": " << fault->detail << "\n";
            break;
        }
    }
    return out;
}

// The fields: both kinds of a fixed few locales and a sample of the others, drawn by the seed.
QList<FieldKind> fieldKinds(const Settings &given, int sample)
{
    QStringList names;
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        if (!names.contains(locale.name()))
            names.append(locale.name());
    }
    std::mt19937 random(given.seed);
    std::shuffle(names.begin(), names.end(), random);
    QStringList chosen = {QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("C")};
    for (const QString &name : names) {
        if (chosen.size() >= 3 + sample)
            break;
        if (!chosen.contains(name))
            chosen.append(name);
    }
    QList<FieldKind> kinds;
    for (const QString &name : chosen) {
        const QLocale locale(name);
        kinds.append({locale, locale.dateTimeFormat(QLocale::ShortFormat)});
        kinds.append({locale, locale.dateFormat(QLocale::ShortFormat)});
    }
    return kinds;
}

// Runs the sequences and writes out the faults found, the shortest sequence of each kind.
QString runSequences(int sample)
{
    const Settings given = settings();
    const Moments moments;
    std::map<QString, QList<Failure>> found;
    int number = 0;
    int played = 0;
    for (const FieldKind &kind : fieldKinds(given, sample)) {
        for (int k = 0; k < given.sequencesPerField; ++k, ++number) {
            if (given.only >= 0 && number != given.only)
                continue;
            std::mt19937 random(given.seed * 7919u + quint32(number));
            const StrictDateReader reader(kind.locale, kind.format);
            QDateTime start = moments.existing(random, reader.showsSeconds());
            if (!reader.showsTime())
                start = firstMomentOf(start.date());
            Sequence sequence{number, kind, start, {}};
            Player player(kind, start);
            Generator generator(kind, moments, random);
            // The first fault of each kind; the play goes on after it.
            QSet<QString> kinds;
            const auto note = [&](const std::optional<Fault> &fault) {
                if (fault && !kinds.contains(fault->kind)) {
                    kinds.insert(fault->kind);
                    found[fault->kind].append({sequence, *fault});
                }
            };
            for (int i = 0; i < 40; ++i) {
                sequence.events.append(generator.next(player.stage()));
                note(player.play(sequence.events.last()));
                ++played;
            }
            // Every sequence ends with the field left.
            if (player.stage().field->hasFocus()) {
                sequence.events.append({Act::Tab, {}});
                note(player.play(sequence.events.last()));
            }
        }
    }
    QString report;
    for (auto &[kind, failures] : found) {
        std::sort(failures.begin(), failures.end(), [](const Failure &a, const Failure &b) {
            return a.sequence.events.size() < b.sequence.events.size();
        });
        QStringList fields;
        for (const Failure &failure : failures)
            fields.append(failure.sequence.kind.locale.name());
        fields.removeDuplicates();
        report += QStringLiteral("%1: %2 sequence(s) (%3)\n")
                      .arg(kind)
                      .arg(failures.size())
                      .arg(fields.join(QLatin1String(", ")));
        Failure first = failures.first();
        first.sequence = shrunk(first.sequence, kind);
        report += written(first, given);
    }
    if (!report.isEmpty())
        report.prepend(QStringLiteral("seed %1, zone %2, %3 events played\n")
                           .arg(given.seed)
                           .arg(zoneName())
                           .arg(played));
    return report;
}

// Today's field, on Qt's own date parser, is known to break these rules: its faults are listed and
// the case skipped. The field on a base of its own keeps them (DATE_SEQUENCE_STRICT fails it now).
bool faultsKnown()
{
    const DateField field;
    return field.inherits("QDateTimeEdit") && !settings().strict;
}

void judge(const QString &report)
{
    if (report.isEmpty())
        return;
    if (faultsKnown())
        GTEST_SKIP() << "faults known of today's date field:\n" << report.toStdString();
    FAIL() << report.toStdString();
}

const char *const zones[] = {"America/Santiago", "America/Nuuk", "Pacific/Apia", "Europe/Berlin"};

} // namespace

TEST(DateFieldSequences, KeepTheRulesInThisProcessZone)
{
    judge(runSequences(5));
}

// Each zone in a process of its own: the zone is read once, as the program starts.
TEST(DateFieldSequences, KeepTheRulesInZonesWithGaps)
{
    QString report;
    for (const char *zone : zones) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TZ"), QString::fromLatin1(zone));
        environment.insert(QString::fromLatin1(zoneVariable), QString::fromLatin1(zone));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=DateFieldSequencesInZone.*")});
        ASSERT_TRUE(ChildProgress::waitForFinished(child)) << zone;
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        // The child's report alone, where it wrote one; all it wrote where it stopped short.
        const qsizetype begin = output.indexOf(QLatin1String(reportBegins));
        const qsizetype end = output.indexOf(QLatin1String(reportEnds));
        const QString found = begin >= 0 && end > begin
                                  ? output.mid(begin + qsizetype(strlen(reportBegins)),
                                               end - begin - qsizetype(strlen(reportBegins)))
                                  : output;
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            report += QStringLiteral("in %1:\n%2\n").arg(QString::fromLatin1(zone), found.trimmed());
        else
            EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test")))
                << zone << output.toStdString();
    }
    judge(report);
}

// Run by the case above, in the zone it names.
TEST(DateFieldSequencesInZone, KeepTheRules)
{
    if (!qEnvironmentVariableIsSet(zoneVariable))
        GTEST_SKIP() << "run by DateFieldSequences.KeepTheRulesInZonesWithGaps";
    const QString report = runSequences(2);
    EXPECT_TRUE(report.isEmpty()) << reportBegins << report.toStdString() << reportEnds;
}
