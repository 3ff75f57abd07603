// Writes a ten-year project of the given size (100,000 documents by default) through the
// posting engine, checks that its stored balances, stock, snapshots, debts and counters agree
// with its documents, and times the creation of the project's indexes on it.
//   generate_project <path> [--documents N]
#include "BenchArguments.h"
#include "Connector.h"
#include "ProjectConsistency.h"
#include "ProjectIndexes.h"
#include "TenYearProject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>

namespace {

// Drops the indexes a project holds and creates them again, timed.
double indexCreationMilliseconds(Connector &connector)
{
    for (const QString &text : ProjectIndexes::statements()) {
        const QString name = text.section(QLatin1Char(' '), 5, 5);
        connector.execService(QStringLiteral("DROP INDEX IF EXISTS ") + name);
    }
    QElapsedTimer timer;
    timer.start();
    if (!ProjectIndexes::create(connector))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const BenchArguments arguments = BenchArguments::take(
        argc, argv,
        {QStringLiteral("<path> [--documents N]"), {}, {QStringLiteral("--documents")}, 1, 1, false});
    TenYearProject::Settings settings;
    bool counted = true;
    settings.documents =
        arguments.value(QStringLiteral("--documents"), QString::number(settings.documents)).toInt(&counted);
    if (!counted || settings.documents <= 0) {
        std::fprintf(stderr, "generate_project: --documents needs a number above 0\n");
        return 2;
    }
    const QString path = arguments.path(0);
    Connector connector;
    TenYearProject project(connector, settings);
    const bool opened = QFileInfo::exists(path) ? project.open(path) : project.create(path);
    if (!opened) {
        std::fprintf(stderr, "cannot create or open %s\n", qPrintable(path));
        return 1;
    }
    // Generating need not survive a power loss; the measured runs use the project's settings.
    connector.execService(QStringLiteral("PRAGMA synchronous=OFF"));
    QElapsedTimer timer;
    timer.start();
    const bool filled = project.fill([&](int done) {
        if (done % 10000 == 0)
            std::fprintf(stderr, "%d documents, %.0f s\n", done, timer.elapsed() / 1000.0);
    });
    if (!filled) {
        std::fprintf(stderr, "posting refused: %s\n", qPrintable(project.lastAlert()));
        return 1;
    }
    std::printf("%d documents in %s, written in %.1f s\n", project.documentCount(), qPrintable(path),
                timer.elapsed() / 1000.0);
    timer.restart();
    const QStringList disagreements = ProjectConsistency::disagreements(connector);
    std::printf("consistency check (%.1f s): %s\n", timer.elapsed() / 1000.0,
                disagreements.isEmpty() ? "stored balances, stock, snapshots, debts and counters agree"
                                        : "DISAGREEMENTS");
    for (const QString &line : disagreements.mid(0, 20))
        std::printf("  %s\n", qPrintable(line));
    std::printf("index creation on this project: %.0f ms\n", indexCreationMilliseconds(connector));
    return disagreements.isEmpty() ? 0 : 1;
}
