#include "NewProjectNames.h"

#include <QDir>
#include <QUrl>

namespace NewProjectNames {

QString storedName(const QString &shownName)
{
    return QString(shownName).replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString shownName(const QString &storedName)
{
    return QString(storedName).replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString newProjectPath(const QString &folder, const QString &typedName)
{
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString separator = cleanFolder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return cleanFolder + separator + storedName(typedName) + QStringLiteral(".pdb");
}

ExistingProject existingProject(const QString &filePath)
{
    const QString urlText = QString::fromUtf8(QUrl::fromLocalFile(filePath).toEncoded());
    QString lastPart = urlText.mid(urlText.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = lastPart.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        lastPart.truncate(dot);
    // Stored as a typed name would be, so the chooser shows "Cafe Shop", not "Cafe%20Shop".
    return {storedName(QUrl::fromPercentEncoding(lastPart.toUtf8())),
            QUrl::fromLocalFile(filePath).toLocalFile()};
}

bool nameLess(const QString &left, const QString &right)
{
    return left.normalized(QString::NormalizationForm_D) < right.normalized(QString::NormalizationForm_D);
}

} // namespace NewProjectNames
