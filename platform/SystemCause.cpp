#include "SystemCause.h"

#include <QCoreApplication>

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

} // namespace SystemCause
