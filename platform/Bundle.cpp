#include "Bundle.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

QString &rootFolder()
{
    static QString root = QStringLiteral(":/");
    return root;
}

QString fileName(const QString &name, const QString &type)
{
    return type.isEmpty() ? name : name + QLatin1Char('.') + type;
}

} // namespace

QString Bundle::pathForResource(const QString &name, const QString &type)
{
    if (name.isEmpty())
        return {};
    const QString wanted = fileName(name, type);
    const QDir rootDir(rootFolder());
    const QFileInfo direct(rootDir.filePath(wanted));
    if (direct.isFile())
        return direct.filePath();
    QDirIterator folders(rootFolder(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (folders.hasNext()) {
        const QFileInfo candidate(QDir(folders.next()).filePath(wanted));
        if (candidate.isFile())
            return candidate.filePath();
    }
    return {};
}

QString Bundle::root()
{
    return rootFolder();
}

void Bundle::setRoot(const QString &root)
{
    rootFolder() = root;
}
