#include "TestProject.h"

#include "TestEnvironment.h"

#include <Connector.h>
#include <MoneyDocument.h>
#include <ProductDocument.h>
#include <ProductDocumentRow.h>
#include <ProjectSeed.h>
#include <PropertyDocument.h>
#include <StoreTransaction.h>

#include <QFile>

namespace {

// Seeding takes a while: it is done once, and every test opens a copy of the seeded file.
QString seededTemplate()
{
    static const QString path = [] {
        const QString file = TestEnvironment::freshFolder() + QStringLiteral("/seeded.pdb");
        Connector seeder;
        // The template needs no durability: skipping the disk syncs makes seeding quick.
        if (!seeder.createDBWithPath(file) || !seeder.execService(QStringLiteral("PRAGMA synchronous=OFF")))
            return QString();
        const ProjectSeed::DocumentRecordClasses documents{
            &ProductDocument::staticMetaObject, &MoneyDocument::staticMetaObject,
            &ProductDocumentRow::staticMetaObject, &PropertyDocument::staticMetaObject};
        StoreTransaction transaction(seeder);
        const bool seeded = ProjectSeed::seedNewProject(seeder, documents) && transaction.commit();
        return seeded ? file : QString();
    }();
    return path;
}

} // namespace

namespace TestProject {

QString freshPath(const QString &fileName)
{
    return TestEnvironment::freshFolder() + QLatin1Char('/') + fileName;
}

bool createTables(Connector &connector, const QList<const QMetaObject *> &recordClasses)
{
    for (const QMetaObject *recordClass : recordClasses) {
        if (!connector.createTableForObject(*recordClass))
            return false;
    }
    return true;
}

bool openSeeded(Connector &connector, const QString &path)
{
    QFile::remove(path);
    return !seededTemplate().isEmpty() && QFile::copy(seededTemplate(), path) && connector.checkDB(path);
}

} // namespace TestProject
