#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>

// The keys and values of an ini file as Qt's QSettings reads them, escapes, quotes and markers
// alike, so that what an earlier version stored reads the same without a QSettings (which reads
// only a file it opens by name itself).
namespace IniValue {

// A key or section name: "%XX" and "%UXXXX" escapes, '\' for '/', the rest as UTF-8.
QString key(QByteArrayView escaped);

// What follows the '=': a text, or a list where unquoted commas part it; "\" escapes (letters,
// octal, "\x" hex), quotes keeping blanks and commas; a text that starts with '@' may name a value
// of another kind: "@ByteArray(…)", "@String(…)", "@Variant(…)", "@DateTime(…)", "@Rect(…)",
// "@Size(…)", "@Point(…)", "@Invalid()"; "@@" stands for one '@'.
QVariant value(QByteArrayView escaped);

} // namespace IniValue
