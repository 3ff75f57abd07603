#include "SettingsNotice.h"

#include <AlertPresenter.h>
#include <SettingsFile.h>
#include <UserDefaults.h>

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <utility>

SettingsNotice::SettingsNotice(QObject *parent) : QObject(parent)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setWriteFailureReporter([this](const QString &reason) { writeFailed(reason); });
    defaults.setKeptAsideReporter(
        [this](const QString &key, const QString &keptAs) { valueKeptAside(key, keptAs); });
}

SettingsNotice::~SettingsNotice()
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setWriteFailureReporter({});
    defaults.setKeptAsideReporter({});
}

void SettingsNotice::tellUnreadableSettings()
{
    const UserDefaults &defaults = UserDefaults::standard();
    const QString keptAs = QDir::toNativeSeparators(defaults.unreadableFileKeptAs());
    if (!keptAs.isEmpty())
        AlertPresenter::current().runModal(
            AlertRequest::notice(tr("The settings could not be read."), unreadableDetails(keptAs)));
    tellEarlierFilesLeftUnread(defaults.earlierFilesNotRead());
}

void SettingsNotice::tellEarlierFilesLeftUnread(const QList<UserDefaults::EarlierFileLeftUnread> &files)
{
    if (files.isEmpty())
        return;
    using Why = UserDefaults::EarlierFileLeftUnread::Why;
    QStringList said;
    for (const Why why : {Why::NoRegularFile, Why::Unreadable, Why::TooLarge, Why::WouldNotFit}) {
        QStringList shown;
        for (const UserDefaults::EarlierFileLeftUnread &file : files) {
            if (file.why != why)
                continue;
            const QString path = QDir::toNativeSeparators(file.path);
            shown.append(file.cause.isEmpty() ? path : tr("%1 (%2)").arg(path, file.cause));
        }
        if (!shown.isEmpty())
            said.append(whyNotRead(why, shown.join(QStringLiteral(", "))));
    }
    said.append(tr("The program starts without the settings that may be kept there."));
    AlertPresenter::current().runModal(AlertRequest::notice(
        tr("Settings of an earlier version were not read."), said.join(QLatin1Char(' '))));
}

QString SettingsNotice::whyNotRead(UserDefaults::EarlierFileLeftUnread::Why why, const QString &files)
{
    using Why = UserDefaults::EarlierFileLeftUnread::Why;
    switch (why) {
    case Why::NoRegularFile:
        return tr("No settings were read from %1: only a regular file is read, never a FIFO, a device or a "
                  "folder.")
            .arg(files);
    case Why::Unreadable:
        return tr("No settings were read from %1: the file could not be read. Its settings are taken over "
                  "at a later start that can read it.")
            .arg(files);
    case Why::TooLarge:
        return tr("No settings were read from %1: the file is larger than %2 MiB, far more than settings "
                  "take.")
            .arg(files, QString::number(SettingsFile::maxSize / (1024 * 1024)));
    case Why::WouldNotFit:
        return tr("No settings were read from %1: what the file holds would make the program's settings file "
                  "larger than %2 MiB, far more than settings take.")
            .arg(files, QString::number(SettingsFile::takeoverLimit / (1024 * 1024)));
    }
    return {};
}

QString SettingsNotice::unreadableDetails(const QString &keptAs)
{
    const UserDefaults &defaults = UserDefaults::standard();
    // Asked to add the projects again, the user would only meet failed writes.
    if (defaults.unreadableFileStaysInPlace())
        return tr("The program starts without the list of projects. The file %1 stays where it is: it could "
                  "not be moved aside, so changes to the settings cannot be kept there.")
            .arg(keptAs);
    if (defaults.unreadableFileMovedByAnother())
        return tr("The program starts without the list of projects; add the projects again. The file %1 "
                  "could not be read, and another program that started at the same time moved it aside: it "
                  "is kept beside it, under a name that begins with %2.")
            .arg(keptAs, QFileInfo(keptAs).fileName() + QStringLiteral(".unreadable-"));
    return tr("The program starts without the list of projects; add the projects again. The file that "
              "could not be read was kept as %1.")
        .arg(keptAs);
}

void SettingsNotice::writeFailed(const QString &reason)
{
    m_reason = reason;
    schedule();
}

void SettingsNotice::valueKeptAside(const QString &key, const QString &keptAs)
{
    m_keptAside.append({key, keptAs});
    schedule();
}

// Not inside the write: the action that changed the settings finishes first.
void SettingsNotice::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, &SettingsNotice::showAfterTheAction);
}

void SettingsNotice::showAfterTheAction()
{
    m_scheduled = false;
    const QList<std::pair<QString, QString>> keptAside = std::exchange(m_keptAside, {});
    for (const auto &[key, keptAs] : keptAside)
        AlertPresenter::current().runModal(AlertRequest::notice(
            tr("A setting could not be read."),
            tr("The setting \"%1\" in the settings file held a value of another kind than the program "
               "keeps there. It is kept in the file as \"%2\", and the setting starts anew.")
                .arg(key, keptAs)));
    const QString reason = std::exchange(m_reason, {});
    if (reason.isEmpty())
        return;
    AlertPresenter::current().runModal(
        AlertRequest::notice(tr("The settings could not be saved."),
                             tr("%1. Changes to the list of projects last only until the program ends, "
                                "unless a later save succeeds.")
                                 .arg(reason)));
}
