#pragma once

#include "PeriodClock.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Hands the crash logs the program left behind to the web service at start-up, one signed POST
// each, and deletes a log once the service answered 200; the folder itself is the queue.
class CrashReporter
{
public:
    // findReports, then sendReports; called once per run at start-up.
    static void sendPendingReports(const PeriodClock &clock = PeriodClock::system());

    // The logs to send from the crash-log folder (CrashHandler::crashLogFolder()), named after
    // the application (QCoreApplication::applicationName()).
    static QStringList findReports();
    // Regular files (not links) below `folder` whose path relative to it and whose own name
    // both begin with `namePrefix`, letter case included; absolute paths.
    static QStringList findReports(const QString &folder, const QString &namePrefix);

    // Starts one upload per path, all with one signature, and returns at once.
    static void sendReports(const QStringList &paths, const PeriodClock &clock = PeriodClock::system());

    // The log text as it is sent: line feeds written "<br>", cut before the first "Thread 1"
    // in any letter case.
    static QString description(const QString &logText);
};
