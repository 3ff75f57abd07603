#include "ReportBench.h"

#include "BenchProject.h"
#include "StatementPlans.h"

#include <Connector.h>

#include <QStringList>

#include <cstdio>
#include <vector>

namespace ReportBench {

namespace {

struct Entry
{
    QString name;
    Reach reach;
    Build build;
    Run run;
};

std::vector<Entry> &entries()
{
    static std::vector<Entry> list;
    return list;
}

struct Arguments
{
    QString folder;
    bool million = false;
};

Arguments parse(int argc, char **argv, const QString &folder)
{
    Arguments arguments{folder, qEnvironmentVariableIsSet("TARVIK_BENCH_MILLION")};
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--million"))
            arguments.million = true;
        else if (!argument.startsWith(QLatin1Char('-')))
            arguments.folder = argument;
    }
    return arguments;
}

// Builds the report once under watch: prints its statements and plans; false when a report of
// one period walks a document table.
bool plansHold(const Entry &entry, Connector &connector, int documents)
{
    const StatementPlans plans(connector.getDB());
    entry.build(connector);
    std::printf("-- %s on %d documents: statements and plans\n%s", qPrintable(entry.name), documents,
                qPrintable(plans.printed()));
    const QStringList scans = plans.fullScans();
    if (entry.reach == Reach::WholeFile || scans.isEmpty())
        return true;
    std::fprintf(stderr, "\n*** %s reads one period but walks a whole document table:\n",
                 qPrintable(entry.name));
    for (const QString &scan : scans)
        std::fprintf(stderr, "***   %s\n", qPrintable(scan));
    std::fflush(stdout);
    return false;
}

// Runs every benchmark on a copy of the project of that size; false when one failed its plans.
bool runOn(const Arguments &arguments, const QString &copyName, int documents)
{
    Connector connector;
    const QString copy = BenchProject::openTenYearCopy(
        connector, arguments.folder, QStringLiteral("%1-%2").arg(documents).arg(copyName), documents);
    if (copy.isEmpty())
        return false;
    bool held = true;
    for (const Entry &entry : entries()) {
        const bool good = plansHold(entry, connector, documents);
        held = held && good;
        const QByteArray name = QStringLiteral("%1/%2").arg(entry.name).arg(documents).toUtf8();
        benchmark::RegisterBenchmark(name.constData(),
                                     [&entry, &connector, good](benchmark::State &state) {
                                         if (!good)
                                             state.SkipWithError("walks a whole document table");
                                         else
                                             entry.run(state, connector);
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::ClearRegisteredBenchmarks();
    connector.close();
    Connector::removeProjectFile(copy);
    return held;
}

} // namespace

void add(const QString &name, Reach reach, const Build &build, const Run &run)
{
    entries().push_back({name, reach, build, run});
}

int main(int argc, char **argv, const QString &folder, const QString &copyName)
{
    benchmark::Initialize(&argc, argv);
    const Arguments arguments = parse(argc, argv, folder);
    bool held = runOn(arguments, copyName, 100000);
    if (arguments.million)
        held = runOn(arguments, copyName, 1000000) && held;
    benchmark::Shutdown();
    return held ? 0 : 1;
}

} // namespace ReportBench
