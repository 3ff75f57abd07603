#pragma once

#include <QString>

// Leaves a crash log behind when the program dies on a fatal signal (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGABRT), so that the next start has something to upload. The handler writes only
// with async-signal-safe calls, then lets the signal end the program as it would have.
class CrashHandler
{
public:
    // The application's data folder + "DiagnosticReports".
    static QString crashLogFolder();

    // Logs go to `folder` as "<applicationName>_<seconds since 1970>_<process id>.crash". False
    // when the folder cannot be made or the names do not fit; nothing is installed then.
    static bool install(const QString &folder, const QString &applicationName);

    // Puts back the handlers that were there before install.
    static void uninstall();
};
