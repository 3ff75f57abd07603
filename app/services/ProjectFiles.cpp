#include "ProjectFiles.h"
#include "ProjectPart.h"

#include <Connector.h>
#include <MissingColumns.h>
#include <MoneyDocument.h>
#include <ProductDocument.h>
#include <ProductDocumentRow.h>
#include <PropertyDocument.h>
#include <UserDefaults.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ProjectFiles {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ProjectFiles", text);
}

// The folders of creations since the last start's cleaning, so that what a killed creation left
// is found even where no project is listed.
const QString creationFoldersKey = QStringLiteral("foldersOfProjectCreations");

void noteCreationFolder(const QString &folder)
{
    UserDefaults &defaults = UserDefaults::standard();
    QStringList folders = defaults.valueForKey(creationFoldersKey).toStringList();
    if (folders.contains(folder))
        return;
    folders.append(folder);
    defaults.setValue(creationFoldersKey, folders);
    defaults.synchronize();
}

} // namespace

ProjectSeed::DocumentRecordClasses documentClasses()
{
    return {&ProductDocument::staticMetaObject, &MoneyDocument::staticMetaObject,
            &ProductDocumentRow::staticMetaObject, &PropertyDocument::staticMetaObject};
}

const QStringList &projectTables()
{
    static const QStringList tables = {
        QStringLiteral("params"),          QStringLiteral("currency"),     QStringLiteral("menu"),
        QStringLiteral("measurement"),     QStringLiteral("job_position"), QStringLiteral("account_type"),
        QStringLiteral("expend_type"),     QStringLiteral("expend"),       QStringLiteral("manager"),
        QStringLiteral("stock"),           QStringLiteral("account"),      QStringLiteral("product"),
        QStringLiteral("product_group"),   QStringLiteral("contragent"),   QStringLiteral("contragent_group"),
        QStringLiteral("product_doc"),     QStringLiteral("money_doc"),    QStringLiteral("product_doc_row"),
        QStringLiteral("document_number"), QStringLiteral("stock_row"),    QStringLiteral("delete_basis"),
        QStringLiteral("property_doc"),    QStringLiteral("property"),     QStringLiteral("stock_history"),
    };
    return tables;
}

void requireProjectTables(Connector &connector)
{
    connector.setRequiredTables(projectTables());
}

QStringList missingColumns(Connector &connector)
{
    return MissingColumns::find(connector, ProjectSeed::tableClasses(documentClasses()));
}

bool create(Connector &connector, const QString &path, QString *failure)
{
    const QFileInfo target(path);
    ProjectPart::removeLeftovers(target.absoluteDir());
    noteCreationFolder(target.absolutePath());
    ProjectPart part(path);
    if (!part.isOpen()) {
        *failure = tr("The folder %1 cannot be written to.").arg(target.absolutePath());
        return false;
    }
    if (!connector.createDBWithPath(part.path())) {
        *failure = connector.getError();
        return false;
    }
    const bool seeded = ProjectSeed::seedNewProject(connector, documentClasses());
    connector.close();
    if (!seeded) {
        *failure = tr("The new project could not be filled in.");
        return false;
    }
    if (!part.putInPlace()) {
        *failure = tr("The new project could not be put in place of %1.").arg(path);
        return false;
    }
    if (!connector.checkDB(path)) {
        *failure = connector.getError();
        return false;
    }
    return true;
}

void removeLeftoversOfEarlierCreations()
{
    UserDefaults &defaults = UserDefaults::standard();
    const QStringList folders = defaults.valueForKey(creationFoldersKey).toStringList();
    if (folders.isEmpty())
        return;
    QStringList inUse;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        if (dir.exists() && !ProjectPart::removeLeftovers(dir))
            inUse.append(folder);
    }
    if (inUse.isEmpty())
        defaults.removeObject(creationFoldersKey);
    else
        defaults.setValue(creationFoldersKey, inUse);
    defaults.synchronize();
}

} // namespace ProjectFiles
