#pragma once

#include <QByteArray>
#include <QString>

// Reading what a test made on disk.
namespace TestFiles {

// The whole file; empty when it does not exist or cannot be read.
QByteArray read(const QString &path);
// Writes the file anew, making its folder first; false when it could not be written.
bool write(const QString &path, const QByteArray &content);
// The pages of a PDF file; -1 when it cannot be read.
int pdfPages(const QString &path);

} // namespace TestFiles
