#include "RatesTable.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(ratesLog, "tarvik.service.rates")

constexpr int firstCurrency = 1;
constexpr int lastCurrency = 13;

struct FileDescriptor
{
    int fd;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

std::optional<QByteArray> readAll(int fd, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(size - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        done += got;
    }
    return bytes;
}

// Listed currencies with a usable amount per reference unit; anything else in the file is left out.
QMap<int, double> usableAmounts(const QJsonObject &listed)
{
    QMap<int, double> perReference;
    for (auto it = listed.begin(); it != listed.end(); ++it) {
        bool isNumber = false;
        const int currency = it.key().toInt(&isNumber);
        const double amount = it.value().toDouble(-1);
        if (isNumber && currency >= firstCurrency && currency <= lastCurrency && it.value().isDouble() &&
            std::isfinite(amount) && amount > 0)
            perReference.insert(currency, amount);
    }
    return perReference;
}

} // namespace

RatesTable::RatesTable(const QString &path) : m_path(path) {}

void RatesTable::forget(const QString &problem) const
{
    m_stamp.reset();
    m_perReference.reset();
    if (problem != m_lastProblem)
        qCWarning(ratesLog, "%s", qPrintable(problem));
    m_lastProblem = problem;
}

// Opened without blocking and judged by what the descriptor is, so a FIFO put in the file's place
// cannot stall the service and a file swapped after the check is not read instead.
void RatesTable::refresh() const
{
    const FileDescriptor file{
        ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat status = {};
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0)
        return forget(QStringLiteral("cannot read the rates file %1: %2")
                          .arg(m_path, QString::fromLocal8Bit(std::strerror(errno))));
    if (!S_ISREG(status.st_mode))
        return forget(QStringLiteral("the rates file %1 is not a regular file").arg(m_path));
    if (status.st_size > maxFileBytes)
        return forget(
            QStringLiteral("the rates file %1 is larger than %2 bytes").arg(m_path).arg(maxFileBytes));
    const Stamp stamp{quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
                      qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
                      qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec};
    if (m_stamp == stamp)
        return;
    const std::optional<QByteArray> bytes = readAll(file.fd, status.st_size);
    if (!bytes)
        return forget(QStringLiteral("cannot read the rates file %1").arg(m_path));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (!document.isObject()) {
        forget(QStringLiteral("the rates file %1 is no JSON object%2")
                   .arg(m_path, error.error == QJsonParseError::NoError
                                    ? QString()
                                    : QStringLiteral(": ") + error.errorString()));
        m_stamp = stamp; // not read again until it changes
        return;
    }
    m_stamp = stamp;
    m_perReference = usableAmounts(document.object());
    m_lastProblem.clear();
}

RatesTable::Answer RatesTable::ratesAgainst(int currency) const
{
    refresh();
    if (!m_perReference)
        return {Outcome::Unreadable, {}};
    const QMap<int, double> &perReference = *m_perReference;
    if (!perReference.contains(currency))
        return {Outcome::NotListed, {}};
    const double requestedPerReference = perReference.value(currency);
    Answer answer{Outcome::Listed, {}};
    for (auto it = perReference.begin(); it != perReference.end(); ++it) {
        if (it.key() == currency)
            continue;
        const double rate = it.value() / requestedPerReference;
        if (!std::isfinite(rate) || rate <= 0) {
            qCWarning(ratesLog, "the rate of currency %d against %d in %s is out of range", it.key(),
                      currency, qPrintable(m_path));
            return {Outcome::NotFinite, {}};
        }
        answer.rates.insert(QString::number(it.key()), rate);
    }
    return answer;
}
