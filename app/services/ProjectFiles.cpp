#include "ProjectFiles.h"

#include <Connector.h>
#include <MoneyDocument.h>
#include <ProductDocument.h>
#include <ProductDocumentRow.h>
#include <PropertyDocument.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cstdio>

namespace ProjectFiles {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ProjectFiles", text);
}

// POSIX rename replaces an existing file in one step, which QFile::rename refuses to do. A
// journal the replaced project left must go first: beside the new file it would be taken as the
// new file's own and rolled back into it.
bool replaceWith(const QString &from, const QString &to)
{
    return Connector::removeJournals(to) &&
           std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A creation killed midway leaves its hidden part (".<name>.pdb.XXXXXX") and maybe a journal of it.
// A day old, no creation of ours is still writing it.
void removeLeftoverParts(const QDir &folder, const QDateTime &now)
{
    static const QRegularExpression part(
        QStringLiteral(R"(^\..+\.pdb\.[A-Za-z0-9]{6}(-journal|-wal|-shm)?$)"));
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (part.match(entry.fileName()).hasMatch() && entry.lastModified().secsTo(now) > 24 * 3600)
            QFile::remove(entry.absoluteFilePath());
    }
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

bool create(Connector &connector, const QString &path, QString *failure)
{
    const QFileInfo target(path);
    removeLeftoverParts(target.absoluteDir(), QDateTime::currentDateTimeUtc());
    QTemporaryFile part(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!part.open()) {
        *failure = tr("The folder %1 cannot be written to.").arg(target.absolutePath());
        return false;
    }
    // A temporary file is private to its owner; a project file is as any file the user makes.
    part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    part.close();
    if (!connector.createDBWithPath(part.fileName())) {
        *failure = connector.getError();
        return false;
    }
    const bool seeded = ProjectSeed::seedNewProject(connector, documentClasses());
    connector.close();
    if (!seeded) {
        *failure = tr("The new project could not be filled in.");
        return false;
    }
    if (!replaceWith(part.fileName(), path)) {
        *failure = tr("The new project could not be put in place of %1.").arg(path);
        return false;
    }
    part.setAutoRemove(false);
    if (!connector.checkDB(path)) {
        *failure = connector.getError();
        return false;
    }
    return true;
}

} // namespace ProjectFiles
