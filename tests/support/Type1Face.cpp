#include "Type1Face.h"

namespace Type1Face {

namespace {

enum Operator : char { hsbw = 13, rlineto = 5, closepath = 9, endchar = 14, rmoveto = 21 };

constexpr quint16 eexecKey = 55665;
constexpr quint16 charStringKey = 4330;
constexpr int advance = 600;
// The face draws ASCII ('!' to '~') as every face does: Qt measures a face's bearings on it.
constexpr int printableAscii = '~' - '!' + 1;

// A charstring number; the squares' coordinates all lie within two bytes' reach.
void putNumber(QByteArray &out, int value)
{
    Q_ASSERT(value >= -1131 && value <= 1131);
    if (value >= -107 && value <= 107) {
        out.append(char(value + 139));
        return;
    }
    const int magnitude = (value > 0 ? value : -value) - 108;
    out.append(char((value > 0 ? 247 : 251) + (magnitude >> 8)));
    out.append(char(magnitude & 0xff));
}

void put(QByteArray &out, std::initializer_list<int> numbers, Operator op)
{
    for (int number : numbers)
        putNumber(out, number);
    out.append(op);
}

// The format's cipher (of the private part and of each glyph), over four leading bytes a reader
// skips.
QByteArray encrypted(const QByteArray &plain, quint16 key)
{
    QByteArray out;
    quint16 r = key;
    for (const char byte : QByteArray(4, '\0') + plain) {
        const quint8 cipher = quint8(byte) ^ quint8(r >> 8);
        out.append(char(cipher));
        r = quint16((cipher + r) * 52845u + 22719u);
    }
    return out;
}

QByteArray glyph(const QByteArray &name, const QByteArray &program)
{
    const QByteArray charString = encrypted(program, charStringKey);
    return '/' + name + ' ' + QByteArray::number(charString.size()) + " RD " + charString + " ND\n";
}

QByteArray square()
{
    QByteArray program;
    put(program, {0, advance}, hsbw);
    put(program, {100, 0}, rmoveto);
    put(program, {400, 0}, rlineto);
    put(program, {0, 700}, rlineto);
    put(program, {-400, 0}, rlineto);
    program.append(closepath);
    program.append(endchar);
    return program;
}

QByteArray nothing()
{
    QByteArray program;
    put(program, {0, advance}, hsbw);
    program.append(endchar);
    return program;
}

// A reader maps a glyph named after its code to that letter.
QByteArray glyphName(char16_t letter)
{
    return "uni" + QByteArray::number(letter, 16).rightJustified(4, '0').toUpper();
}

QByteArray privatePart(const QString &letters)
{
    QByteArray part = R"(dup /Private 8 dict dup begin
/RD{string currentfile exch readstring pop}executeonly def
/ND{noaccess def}executeonly def
/NP{noaccess put}executeonly def
/BlueValues [] ND
/MinFeature {16 16} ND
/password 5839 def
2 index /CharStrings GLYPHS dict dup begin
)";
    part.replace("GLYPHS", QByteArray::number(2 + printableAscii + letters.size()));
    part += glyph(".notdef", nothing()) + glyph("space", nothing());
    for (char16_t code = '!'; code <= '~'; ++code)
        part += glyph(glyphName(code), square());
    for (const QChar letter : letters)
        part += glyph(glyphName(letter.unicode()), square());
    return part + "end\nend\nreadonly put\nnoaccess put\ndup /FontName get exch definefont pop\n"
                  "mark currentfile closefile\n";
}

QByteArray hexLines(const QByteArray &bytes)
{
    QByteArray lines;
    const QByteArray hex = bytes.toHex();
    for (qsizetype at = 0; at < hex.size(); at += 64)
        lines += hex.mid(at, 64) + '\n';
    return lines;
}

} // namespace

QByteArray withLetters(const QString &family, const QString &letters)
{
    const QByteArray name = family.toLatin1();
    QByteArray clear = R"(%!PS-AdobeFont-1.0: FONTNAME 001.000
11 dict begin
/FontInfo 5 dict dup begin
/version (001.000) readonly def
/FullName (FAMILY) readonly def
/FamilyName (FAMILY) readonly def
/Weight (Regular) readonly def
/ItalicAngle 0 def
end readonly def
/FontName /FONTNAME def
/PaintType 0 def
/FontType 1 def
/FontMatrix [0.001 0 0 0.001 0 0] readonly def
/Encoding StandardEncoding def
/FontBBox {0 0 600 700} readonly def
currentdict end
currentfile eexec
)";
    clear.replace("FONTNAME", QByteArray(name).replace(' ', "")).replace("FAMILY", name);
    const QByteArray zeros = QByteArray(64, '0') + '\n';
    return clear + hexLines(encrypted(privatePart(letters), eexecKey)) + zeros.repeated(8) + "cleartomark\n";
}

} // namespace Type1Face
