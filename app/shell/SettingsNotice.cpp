#include "SettingsNotice.h"

#include <AlertPresenter.h>
#include <UserDefaults.h>

#include <QDir>
#include <QTimer>

SettingsNotice::SettingsNotice(QObject *parent) : QObject(parent)
{
    UserDefaults::standard().setWriteFailureReporter([this](const QString &reason) { writeFailed(reason); });
}

SettingsNotice::~SettingsNotice()
{
    UserDefaults::standard().setWriteFailureReporter({});
}

void SettingsNotice::tellUnreadableSettings()
{
    const UserDefaults &defaults = UserDefaults::standard();
    const QString keptAs = QDir::toNativeSeparators(defaults.unreadableFileKeptAs());
    if (keptAs.isEmpty())
        return;
    // Asked to add the projects again, the user would only meet failed writes.
    const QString details =
        defaults.unreadableFileStaysInPlace()
            ? tr("The program starts without the list of projects. The file %1 stays where it is: it could "
                 "not be moved aside, so changes to the settings cannot be kept there.")
                  .arg(keptAs)
            : tr("The program starts without the list of projects; add the projects again. The file that "
                 "could not be read was kept as %1.")
                  .arg(keptAs);
    AlertPresenter::current().runModal(AlertRequest::notice(tr("The settings could not be read."), details));
}

void SettingsNotice::writeFailed(const QString &reason)
{
    m_reason = reason;
    if (m_scheduled)
        return;
    // Not inside the write: the action that changed the settings finishes first.
    m_scheduled = true;
    QTimer::singleShot(0, this, &SettingsNotice::showWriteFailure);
}

void SettingsNotice::showWriteFailure()
{
    m_scheduled = false;
    AlertPresenter::current().runModal(
        AlertRequest::notice(tr("The settings could not be saved."),
                             tr("%1. Changes to the list of projects last only until the program ends, "
                                "unless a later save succeeds.")
                                 .arg(m_reason)));
}
