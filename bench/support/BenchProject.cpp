#include "BenchProject.h"

#include "Connector.h"
#include "MoneyDocument.h"
#include "ProductDocument.h"
#include "ProductDocumentRow.h"
#include "ProjectSeed.h"
#include "PropertyDocument.h"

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

} // namespace BenchProject
