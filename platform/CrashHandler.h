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
    // when the folder cannot be made or the names do not fit; no handler is installed then. Either
    // way writes past the file-size limit fail from here on (failWritesPastFileSizeLimit).
    static bool install(const QString &folder, const QString &applicationName);

    // A write past the file-size limit (ulimit -f) raises SIGXFSZ, which by default ends the
    // program with its unsaved edits. Ignored, the write fails with EFBIG instead, and every writer
    // says so as it says a full disk is. For processes that install no handler (the service).
    static void failWritesPastFileSizeLimit();

    // Puts back the handlers and the file-size signal's disposition that were there before install.
    static void uninstall();
};
