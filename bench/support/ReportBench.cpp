#include "ReportBench.h"

#include "BenchArguments.h"
#include "BenchProject.h"
#include "StatementPlans.h"

#include <Connector.h>
#include <HeapReuse.h>
#include <LocalZone.h>

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace ReportBench {

namespace {

struct Entry
{
    QString name;
    Reach reach;
    Build build;
    Run run;
    int iterations;
};

std::vector<Entry> &entries()
{
    static std::vector<Entry> list;
    return list;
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

// A copy of the project of one size, open while the benchmarks run.
struct Project
{
    int documents = 0;
    QString copy;
    std::unique_ptr<Connector> connector = std::make_unique<Connector>();
};

// Registers every benchmark on the project; false when one failed its plans.
bool registerOn(Project &project)
{
    bool held = true;
    Connector &connector = *project.connector;
    for (const Entry &entry : entries()) {
        const bool good = plansHold(entry, connector, project.documents);
        held = held && good;
        const QByteArray name = QStringLiteral("%1/%2").arg(entry.name).arg(project.documents).toUtf8();
        benchmark::internal::Benchmark *benchmark = benchmark::RegisterBenchmark(
            name.constData(), [&entry, &connector, good](benchmark::State &state) {
                if (!good)
                    state.SkipWithError("walks a whole document table");
                else
                    entry.run(state, connector);
            });
        benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
        if (entry.iterations > 0)
            benchmark->Iterations(entry.iterations);
    }
    std::fflush(stdout);
    return held;
}

} // namespace

void add(const QString &name, Reach reach, const Build &build, const Run &run, int iterations)
{
    entries().push_back({name, reach, build, run, iterations});
}

int main(int argc, char **argv, const QString &folder, const QString &copyName)
{
    // As the program does at start-up: a report's rows reuse the heap the last build freed, the
    // local zone is read once.
    HeapReuse::keepFreedMemory();
    LocalZone::readOnce();
    const BenchArguments given = BenchArguments::take(
        argc, argv, {QStringLiteral("[folder] [--million]"), {QStringLiteral("--million")}, {}});
    const struct
    {
        QString folder;
        bool million;
    } arguments{given.path(0, folder),
                given.has(QStringLiteral("--million")) || qEnvironmentVariableIsSet("TARVIK_BENCH_MILLION")};
    // Every size is registered before the one run: the library runs its benchmarks once a process.
    std::vector<Project> projects(arguments.million ? 2 : 1);
    projects.front().documents = 100000;
    projects.back().documents = arguments.million ? 1000000 : 100000;
    bool held = true;
    for (Project &project : projects) {
        project.copy = BenchProject::openTenYearCopy(
            *project.connector, arguments.folder,
            QStringLiteral("%1-%2").arg(project.documents).arg(copyName), project.documents);
        held = !project.copy.isEmpty() && registerOn(project) && held;
    }
    const bool opened =
        std::none_of(projects.begin(), projects.end(), [](const Project &p) { return p.copy.isEmpty(); });
    if (opened)
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (Project &project : projects) {
        project.connector->close();
        if (!project.copy.isEmpty())
            Connector::removeProjectFile(project.copy);
    }
    return held ? 0 : 1;
}

} // namespace ReportBench
