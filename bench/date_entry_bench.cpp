// What a key typed into a date field costs: a key after runs of accepted keys of several lengths (a
// date and a space bar held down after it) beside the first key of the same run, and a whole run of a
// hex id beside keys typed into an empty run, in the same run (BesideFloor);
// the counters ending in "_ratio" are the long side's time over the floor's. A key costs the same however
// much was typed before it, and a long paste is refused before it is read.
#include "BesideFloor.h"

#include <DateEntry.h>
#include <DateSections.h>

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

constexpr int keys = 1000;

QString hexOf(qsizetype size)
{
    QString hex;
    while (hex.size() < size)
        hex += QStringLiteral("3f5a9c0e1b7d2f48");
    return hex.left(size);
}

DateEntry emptyEntry()
{
    const QLocale german(QStringLiteral("de_DE"));
    const DateSections sections = *DateSections::of(german.dateTimeFormat(QLocale::ShortFormat));
    const QDateTime shown(QDate(2026, 3, 15), QTime(10, 30));
    return DateEntry(sections, german, sections.textsOf(shown, german), shown, 0);
}

// One key typed, or one text pasted, onto what an entry holds; one reading.
size_t typedOnto(const DateEntry &before, const QString &key)
{
    DateEntry entry = before;
    entry.type(key);
    benchmark::DoNotOptimize(entry.reading());
    return 1;
}

size_t pastedOnto(const DateEntry &before, const QString &text)
{
    DateEntry entry = before;
    entry.paste(text);
    benchmark::DoNotOptimize(entry.reading());
    return 1;
}

// A date typed and a space bar held down after it: every key is read and the date stays taken.
QString acceptedRun(qsizetype size)
{
    return QStringLiteral("15.12.2026 14:30").leftJustified(size, QLatin1Char(' '), true);
}

// The next key of a run of accepted keys beside the run's first key typed into an empty entry: after
// a few keys, half and all of the longest date that is read, and in the middle of a run of a
// thousand (past it, where keys are only counted and the run is refused).
void keyAfterARun(benchmark::State &state)
{
    const DateEntry empty = emptyEntry();
    const QString run = acceptedRun(state.range(0) + 1);
    DateEntry before = empty;
    for (const QChar key : run.left(state.range(0)))
        before.type(key);
    if (state.range(0) < DateEntry::longestDate && !before.reading().moment.isValid())
        state.SkipWithError("the run is refused");
    BesideFloor::run(
        state, "key_ratio", [&] { return typedOnto(before, run.right(1)); },
        [&] { return typedOnto(empty, run.left(1)); });
}
BENCHMARK(keyAfterARun)
    ->Arg(1)
    ->Arg(8)
    ->Arg(DateEntry::longestDate / 2)
    ->Arg(DateEntry::longestDate - 1)
    ->Arg(keys / 2 - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A run of a thousand keys beside a thousand keys each typed into an empty run.
void keyOfALongRun(benchmark::State &state)
{
    const DateEntry empty = emptyEntry();
    const QString run = hexOf(keys);
    BesideFloor::run(
        state, "run_ratio",
        [&] {
            DateEntry entry = empty;
            for (const QChar key : run)
                entry.type(key);
            benchmark::DoNotOptimize(entry.reading());
            return size_t(run.size());
        },
        [&] {
            for (const QChar key : run) {
                DateEntry entry = empty;
                entry.type(key);
                benchmark::DoNotOptimize(entry.reading());
            }
            return size_t(run.size());
        });
}
BENCHMARK(keyOfALongRun)->UseManualTime()->Unit(benchmark::kMillisecond);

// A paste of 16,000 characters beside a paste of a date.
void longPaste(benchmark::State &state)
{
    const DateEntry empty = emptyEntry();
    const QString paste = hexOf(16'000);
    BesideFloor::run(
        state, "paste_ratio", [&] { return pastedOnto(empty, paste); },
        [&] { return pastedOnto(empty, QStringLiteral("15.12.2026 14:30")); });
}
BENCHMARK(longPaste)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
