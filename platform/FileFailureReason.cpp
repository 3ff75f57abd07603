#include "FileFailureReason.h"

#include "SystemCause.h"

#include <QFileDevice>

#include <cerrno>

namespace FileFailureReason {

QString of(const QFileDevice &file)
{
    if (file.error() == QFileDevice::ResourceError)
        return SystemCause::diskFull();
    if (file.errorString() == qt_error_string(EFBIG))
        return SystemCause::fileTooLarge();
    return file.errorString();
}

} // namespace FileFailureReason
