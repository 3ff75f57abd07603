#include "SystemCause.h"

#include <QCoreApplication>
#include <QFileDevice>

#include <cerrno>

namespace SystemCause {

QString diskFull()
{
    return QCoreApplication::translate("SystemCause", "The disk is full");
}

QString fileTooLarge()
{
    return QCoreApplication::translate("SystemCause", "The file is too large");
}

QString wordsFor(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return diskFull();
    case EFBIG:
        return fileTooLarge();
    default:
        return {};
    }
}

QString ofFile(const QFileDevice &file)
{
    if (file.error() == QFileDevice::ResourceError)
        return diskFull();
    if (file.errorString() == qt_error_string(EFBIG))
        return fileTooLarge();
    return file.errorString();
}

} // namespace SystemCause
