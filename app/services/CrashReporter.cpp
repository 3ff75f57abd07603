#include "CrashReporter.h"

#include "CrashHandler.h"
#include "WebServiceClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <optional>

namespace {

// Nothing when the log cannot be read: it stays for the next start.
std::optional<QByteArray> uploadBody(const QString &signature, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromUtf8(file.readAll());
    return (QStringLiteral("app_key=") + signature + QStringLiteral("&description=") +
            CrashReporter::description(text))
        .toUtf8();
}

} // namespace

void CrashReporter::sendPendingReports(const PeriodClock &clock)
{
    sendReports(findReports(), clock);
}

QStringList CrashReporter::findReports()
{
    return findReports(CrashHandler::crashLogFolder(), QCoreApplication::applicationName());
}

QStringList CrashReporter::findReports(const QString &folder, const QString &namePrefix)
{
    QStringList reports;
    if (namePrefix.isEmpty())
        return reports;
    const QDir root(folder);
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (entry.isFile() && !entry.isSymLink() && root.relativeFilePath(path).startsWith(namePrefix) &&
            entry.fileName().startsWith(namePrefix))
            reports.append(entry.absoluteFilePath());
    }
    reports.sort();
    return reports;
}

void CrashReporter::sendReports(const QStringList &paths, const PeriodClock &clock)
{
    if (paths.isEmpty())
        return;
    const std::optional<WebServiceClient::Call> call = WebServiceClient::prepareCall(clock);
    const QUrl url = call ? WebServiceClient::address(*call, QStringLiteral("/write_bug_report/")) : QUrl();
    if (url.isEmpty())
        return;
    for (const QString &path : paths) {
        const std::optional<QByteArray> body = uploadBody(call->signature, path);
        if (!body)
            continue;
        WebServiceClient::send(url, "POST", *body, [path](int status, const QByteArray &) {
            if (status == 200)
                QFile::remove(path);
        });
    }
}

QString CrashReporter::description(const QString &logText)
{
    QString text = logText;
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    const qsizetype cut = text.indexOf(QStringLiteral("Thread 1"), 0, Qt::CaseInsensitive);
    return cut < 0 ? text : text.left(cut);
}
