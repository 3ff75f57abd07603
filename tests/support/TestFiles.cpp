#include "TestFiles.h"

#include "ChildProgress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace TestFiles {

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

std::optional<QString> exportedTable(const QString &path)
{
    const QByteArray bytes = read(path);
    if (!bytes.startsWith("\xff\xfe"))
        return std::nullopt;
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2),
                              (bytes.size() - 2) / 2);
}

int pdfPages(const QString &path)
{
    const QByteArray content = read(path);
    if (content.isEmpty())
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(content).count(page));
}

QByteArray pdfPagePng(const QString &path, int dotsPerInch)
{
    QProcess drawer;
    drawer.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                              QStringLiteral("-r"), QString::number(dotsPerInch), path});
    if (!ChildProgress::waitForFinished(drawer) || drawer.exitStatus() != QProcess::NormalExit ||
        drawer.exitCode() != 0)
        return {};
    return drawer.readAllStandardOutput();
}

} // namespace TestFiles
