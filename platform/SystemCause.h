#pragma once

#include <QString>

class QFileDevice;

// The words for a system failure a user can act on, said alike by every writer of files: the
// export, the printout, the settings and the project file.
namespace SystemCause {

QString diskFull();
QString fileTooLarge();
// The words for a system error number (errno): a full disk or quota, the file-size limit; empty
// for any other cause, which the caller says in its own words.
QString wordsFor(int systemError);
// Why a file could not be opened or written: a full disk, the file-size limit, else the system's
// own words.
QString ofFile(const QFileDevice &file);

} // namespace SystemCause
