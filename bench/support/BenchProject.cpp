#include "BenchProject.h"

#include "BenchArguments.h"

#include "Connector.h"
#include "KeptProductCost.h"
#include "MoneyDocument.h"
#include "ProductDocument.h"
#include "ProductDocumentRow.h"
#include "ProjectIndexes.h"
#include "ProjectSeed.h"
#include "PropertyDocument.h"
#include "TenYearProject.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace BenchProject {

bool seed(Connector &connector)
{
    const ProjectSeed::DocumentRecordClasses documents{
        &ProductDocument::staticMetaObject, &MoneyDocument::staticMetaObject,
        &ProductDocumentRow::staticMetaObject, &PropertyDocument::staticMetaObject};
    return ProjectSeed::seedNewProject(connector, documents);
}

bool createSeeded(Connector &connector, const QString &folder)
{
    return connector.createDBWithPath(folder + QStringLiteral("/bench.pdb")) && seed(connector);
}

QString openTenYearCopy(Connector &connector, const QString &folder, const QString &copyName, int documents)
{
    QDir().mkpath(folder);
    const QString pristine = folder + QStringLiteral("/project-%1.pdb").arg(documents);
    const QString copy = folder + QLatin1Char('/') + copyName;
    if (!TenYearProject::ensureFile(pristine, documents))
        return {};
    Connector::removeProjectFile(copy);
    if (!QFile::copy(pristine, copy))
        return {};
    connector.setOpeningStatements(ProjectIndexes::statements() << KeptProductCost::statement());
    // A project made before the generator stored rates gets them in its copy.
    if (!connector.checkDB(copy) || !TenYearProject::storeRates(connector)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(copy));
        return {};
    }
    return copy;
}

int runOnTenYearCopy(int argc, char **argv, const QString &folder, const QString &copyName,
                     Connector *&shared)
{
    const BenchArguments arguments = BenchArguments::take(argc, argv, {QStringLiteral("[folder]"), {}, {}});
    Connector connector;
    const QString copy = openTenYearCopy(connector, arguments.path(0, folder), copyName);
    if (copy.isEmpty())
        return 1;
    shared = &connector;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared = nullptr;
    connector.close();
    Connector::removeProjectFile(copy);
    return 0;
}

} // namespace BenchProject
