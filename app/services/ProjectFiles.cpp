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
// is found even where no project is listed: one line per folder, so that programs creating
// projects at once keep each other's lines. Earlier versions kept one list under the older key.
const QString creationFoldersKey = QStringLiteral("projectCreationFolders");
const QString earlierCreationFoldersKey = QStringLiteral("foldersOfProjectCreations");

void noteCreationFolder(const QString &folder)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setDictionaryEntry(creationFoldersKey, folder, true);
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
    // Again now that the part is there: a start that cleaned the folder before the part was made
    // has taken the line away meanwhile.
    noteCreationFolder(target.absolutePath());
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

// Each line goes before its folder is looked at, and comes back when a part there is still held:
// a creation that notes its folder meanwhile (it does once its part is made) keeps its line.
void removeLeftoversOfEarlierCreations()
{
    UserDefaults &defaults = UserDefaults::standard();
    QStringList folders = defaults.dictionaryForKey(creationFoldersKey).keys();
    const QVariant earlier = defaults.valueForKey(earlierCreationFoldersKey);
    folders += earlier.toStringList();
    folders.removeDuplicates();
    if (folders.isEmpty())
        return;
    for (const QString &folder : std::as_const(folders))
        defaults.removeDictionaryEntry(creationFoldersKey, folder);
    if (earlier.isValid())
        defaults.removeObject(earlierCreationFoldersKey);
    defaults.synchronize();
    bool inUse = false;
    for (const QString &folder : std::as_const(folders)) {
        const QDir dir(folder);
        if (dir.exists() && !ProjectPart::removeLeftovers(dir)) {
            defaults.setDictionaryEntry(creationFoldersKey, folder, true);
            inUse = true;
        }
    }
    if (inUse)
        defaults.synchronize();
}

} // namespace ProjectFiles
