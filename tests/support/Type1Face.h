#pragma once

#include <QByteArray>
#include <QString>

// Font files made by the tests: a face in the Type 1 format (as ghostscript's own faces come),
// which FreeType reads without any of the tables ("head", "cmap") an OpenType face carries.
namespace Type1Face {

// A Type 1 font file (PFA) of the family drawing ASCII and each of the letters (of the basic
// plane) as a filled square, and no other letter.
QByteArray withLetters(const QString &family, const QString &letters);

} // namespace Type1Face
