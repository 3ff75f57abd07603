#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading what a test made on disk.
namespace TestFiles {

// The whole file; empty when it does not exist or cannot be read.
QByteArray read(const QString &path);
// Writes the file anew, making its folder first; false when it could not be written.
bool write(const QString &path, const QByteArray &content);
// The text of an exported table: UTF-16LE after a byte-order mark; nothing when the file cannot be
// read or does not start with the mark.
std::optional<QString> exportedTable(const QString &path);
// The pages of a PDF file; -1 when it cannot be read.
int pdfPages(const QString &path);
// The first page of a PDF file as poppler's pdftoppm draws it at that resolution (dots per inch),
// a PNG file's bytes; empty when the file cannot be read.
QByteArray pdfPagePng(const QString &path, int dotsPerInch);

} // namespace TestFiles
