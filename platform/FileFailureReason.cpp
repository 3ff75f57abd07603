#include "FileFailureReason.h"

#include <QCoreApplication>
#include <QFileDevice>

#include <cerrno>

namespace FileFailureReason {

QString of(const QFileDevice &file)
{
    if (file.error() == QFileDevice::ResourceError)
        return QCoreApplication::translate("FileFailureReason", "The disk is full");
    if (file.errorString() == qt_error_string(EFBIG))
        return QCoreApplication::translate("FileFailureReason", "The file is too large");
    return file.errorString();
}

} // namespace FileFailureReason
