#include "CrashHandler.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Everything the handler reads is prepared here at install time: it may not allocate.
constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int signalCount = sizeof(fatalSignals) / sizeof(fatalSignals[0]);
constexpr int maxFrames = 64;

char g_pathPrefix[4096];
char g_applicationName[256];
struct sigaction g_previous[signalCount];
bool g_installed = false;
struct sigaction g_previousFileSize;
bool g_fileSizeSignalIgnored = false;
alignas(16) char g_alternateStack[64 * 1024];

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    }
    return "signal";
}

// Appends text to a fixed buffer, cutting what does not fit.
class SignalSafeText
{
public:
    void append(const char *text)
    {
        while (*text && m_length + 1 < sizeof(m_buffer))
            m_buffer[m_length++] = *text++;
        m_buffer[m_length] = '\0';
    }

    void append(long long number)
    {
        char digits[24];
        int count = 0;
        const bool negative = number < 0;
        unsigned long long rest = negative ? 0ULL - static_cast<unsigned long long>(number) : number;
        do {
            digits[count++] = char('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (negative)
            append("-");
        char reversed[24];
        for (int i = 0; i < count; ++i)
            reversed[i] = digits[count - 1 - i];
        reversed[count] = '\0';
        append(reversed);
    }

    const char *text() const { return m_buffer; }
    size_t length() const { return m_length; }

private:
    char m_buffer[4352] = {};
    size_t m_length = 0;
};

void writeAll(int fd, const char *data, size_t length)
{
    while (length > 0) {
        const ssize_t written = write(fd, data, length);
        if (written <= 0)
            return;
        data += written;
        length -= size_t(written);
    }
}

void writeLog(int signal)
{
    const long long now = static_cast<long long>(time(nullptr));
    const long long pid = static_cast<long long>(getpid());
    SignalSafeText path;
    path.append(g_pathPrefix);
    path.append(now);
    path.append("_");
    path.append(pid);
    path.append(".crash");
    const int fd = open(path.text(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    SignalSafeText header;
    header.append("Process: ");
    header.append(g_applicationName);
    header.append(" [");
    header.append(pid);
    header.append("]\nTime: ");
    header.append(now);
    header.append("\nSignal: ");
    header.append(static_cast<long long>(signal));
    header.append(" (");
    header.append(signalName(signal));
    header.append(")\n\nThread 0 Crashed:\n");
    writeAll(fd, header.text(), header.length());
    void *frames[maxFrames];
    const int frameCount = backtrace(frames, maxFrames);
    backtrace_symbols_fd(frames, frameCount, fd);
    close(fd);
}

void onFatalSignal(int signal, siginfo_t *, void *)
{
    writeLog(signal);
    // The disposition was reset on entry (SA_RESETHAND): raised again, the signal ends the
    // program as it would have without us, once this handler returns.
    raise(signal);
}

bool copyInto(char *target, size_t size, const QByteArray &text)
{
    if (size_t(text.size()) + 1 > size || text.contains('\0'))
        return false;
    std::memcpy(target, text.constData(), size_t(text.size()) + 1);
    return true;
}

void restoreFatalSignals()
{
    if (!g_installed)
        return;
    for (int i = 0; i < signalCount; ++i)
        sigaction(fatalSignals[i], &g_previous[i], nullptr);
    g_installed = false;
}

} // namespace

QString CrashHandler::crashLogFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/DiagnosticReports");
}

void CrashHandler::failWritesPastFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

bool CrashHandler::install(const QString &folder, const QString &applicationName)
{
    if (!g_fileSizeSignalIgnored)
        sigaction(SIGXFSZ, nullptr, &g_previousFileSize);
    g_fileSizeSignalIgnored = true;
    failWritesPastFileSizeLimit();
    if (!QDir().mkpath(folder))
        return false;
    const QByteArray prefix =
        QFile::encodeName(QDir(folder).absoluteFilePath(applicationName + QLatin1Char('_')));
    // Room left for the time, the process id and the extension.
    if (!copyInto(g_pathPrefix, sizeof(g_pathPrefix) - 64, prefix) ||
        !copyInto(g_applicationName, sizeof(g_applicationName), applicationName.toUtf8()))
        return false;
    restoreFatalSignals();

    // The first backtrace loads the unwinder; done here so the handler never has to.
    void *warmUp[1];
    backtrace(warmUp, 1);

    // A stack of its own, so the handler also runs when the program's stack overflowed.
    stack_t alternate{};
    alternate.ss_sp = g_alternateStack;
    alternate.ss_size = sizeof(g_alternateStack);
    sigaltstack(&alternate, nullptr);

    struct sigaction action
    {
    };
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < signalCount; ++i)
        sigaction(fatalSignals[i], &action, &g_previous[i]);
    g_installed = true;
    return true;
}

void CrashHandler::uninstall()
{
    restoreFatalSignals();
    if (g_fileSizeSignalIgnored)
        sigaction(SIGXFSZ, &g_previousFileSize, nullptr);
    g_fileSizeSignalIgnored = false;
}
