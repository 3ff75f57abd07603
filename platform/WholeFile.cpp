#include "WholeFile.h"

#include "SystemCause.h"

WholeFile::WholeFile(const QString &path) : QSaveFile(path) {}

bool WholeFile::open()
{
    if (QSaveFile::open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    noteFailure();
    return false;
}

// A write may take fewer bytes than it was given (the disk filled up, the file reached its size
// limit); the rest is offered again, so the cause comes back as an error instead of a short file.
qint64 WholeFile::writeData(const char *data, qint64 length)
{
    qint64 written = 0;
    while (written < length) {
        const qint64 count = QSaveFile::writeData(data + written, length - written);
        if (count <= 0) {
            noteFailure();
            cancelWriting(); // a writer that does not check its writes cannot put the file in place
            return -1;
        }
        written += count;
    }
    return written;
}

bool WholeFile::replace()
{
    if (!isOpen()) {
        noteFailure(); // the reason it could not be opened
        return false;
    }
    // After a failed write commit() drops the new file instead of renaming it.
    if (commit())
        return true;
    noteFailure();
    return false;
}

void WholeFile::noteFailure()
{
    if (m_failureReason.isEmpty())
        m_failureReason = SystemCause::ofFile(*this);
}
