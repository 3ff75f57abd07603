#include "IniFile.h"

#include "SettingsFile.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <random>

namespace {

// What QSettings reads in the bytes, from a file of a name it never read before (it keeps what it
// read under the file's name).
QVariantMap asQSettingsReads(const QByteArray &bytes)
{
    static const QString folder = TestEnvironment::freshFolder();
    static int count = 0;
    const QString path = folder + QStringLiteral("/%1.ini").arg(++count);
    if (!TestFiles::write(path, bytes))
        return {{QStringLiteral("not written"), path}};
    const QSettings settings(path, QSettings::IniFormat);
    QVariantMap values;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key));
    QFile::remove(path);
    return values;
}

// Each value with its kind, as compared and shown: QVariant's == takes the text "1" for the number.
std::string shown(const QVariantMap &values)
{
    QString text;
    QDebug debug(&text);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        debug << it.key() << it.value().metaType().name() << it.value() << "\n";
    return text.toStdString();
}

std::string escaped(const QByteArray &bytes)
{
    QString text;
    QDebug(&text) << bytes;
    return text.toStdString();
}

void expectReadAsQSettingsReadsIt(const QByteArray &bytes)
{
    const std::optional<QVariantMap> read = IniFile::read(bytes, SettingsFile::maxSize);
    ASSERT_TRUE(read.has_value()) << escaped(bytes);
    EXPECT_EQ(shown(*read), shown(asQSettingsReads(bytes))) << escaped(bytes);
}

// Pieces an ini file is made of, the ones its reading turns on most of all.
const QByteArrayList pieces{
    "[",
    "]",
    "=",
    ";",
    "\"",
    ",",
    "\\",
    "\n",
    "\r",
    " ",
    "\t",
    "%",
    "U",
    "x",
    "0",
    "7",
    "9",
    "a",
    "F",
    "g",
    "general",
    "General",
    "%General",
    "@",
    "@@",
    "@Variant(",
    "@ByteArray(",
    "@String(",
    "@DateTime(",
    "@Rect(",
    "@Size(",
    "@Point(",
    "@Invalid()",
    ")",
    "(",
    "\xc3",
    "\xa9",
    "\xef\xbb\xbf",
    QByteArray(1, '\0'),
    "/",
    "key",
    "value",
    "%20",
    "%U00e9",
    "%u00E9",
    "\\x41",
    "\\x",
    "\\0",
    "\\n",
    "\\\n",
    "\\\r\n",
    "\\q",
    "\xe6\x9d\xb1",
    "1 2 3 4",
    "\v",
    "\f",
    "\x7f",
    "\\x00e9",
    "\\101",
    "\\177777",
    "\\xffff1",
    "-5",
    "0x1",
};

QByteArray randomDocument(std::mt19937 &random)
{
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<qsizetype> piece(0, pieces.size() - 1);
    QByteArray document;
    for (int count = length(random); count > 0; --count)
        document += pieces.at(piece(random));
    return document;
}

QString randomText(std::mt19937 &random)
{
    static const QString characters = QStringLiteral("ab Z09,;=\"\\%@[]/\t\n\r\x01\x7f()éΩ東\u00a0 ");
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<qsizetype> character(0, characters.size() - 1);
    QString text;
    for (int count = length(random); count > 0; --count)
        text += characters.at(character(random));
    if (random() % 5 == 0)
        text.prepend(u'@');
    return text;
}

QVariant randomValue(std::mt19937 &random)
{
    switch (random() % 8) {
    case 0:
        return QStringList{randomText(random), randomText(random)};
    case 1:
        return QVariantMap{{randomText(random), randomText(random)},
                           {randomText(random), int(random() % 100)}};
    case 2:
        return randomText(random).toUtf8();
    case 3:
        return int(random() % 2000) - 1000;
    case 4:
        return bool(random() % 2);
    case 5:
        return QVariantList{randomText(random), double(random() % 100) / 8};
    case 6:
        return QRect(int(random() % 50), -3, 7, int(random() % 9));
    default:
        return randomText(random);
    }
}

} // namespace

// Files as people and other programs edit them: comments, blanks, quotes, line ends inside quotes
// or after a backslash, sections named twice or in another case, keys and values escaped every way
// QSettings reads, markers of other kinds, a byte-order mark, damage.
TEST(IniFile, ReadsWhatQSettingsReadsInEveryKindOfFile)
{
    for (const char *bytes : {
             "",
             "[General]\ndefaultBusiness=Shop\nshowUpdateWindow=false\n",
             "\xef\xbb\xbf[General]\na=1\n",
             "\xef\xbb\xbf\xef\xbb\xbf"
             "a=1\n\xef\xbb\xbf\xef\xbb\xbf"
             "b=2\n\xef\xbb\xbf[s]\nc=3\n",
             "a=1\n[General]\nb=2\n[general]\nc=3\n[GENERAL]\nd=4\n[%General]\ne=5\n",
             "[one]\na=1\n[two]\na=2\n[one]\nb=3\na=4\n",
             "x=1\n[x]\ny=2\nx\\y=3\n",
             "  ; a comment\n  key = value ; and one after it\n;\n\n\r\nother=\"quoted ; = , text\"\n",
             "list=a, b , \"c, d\" ,, \" e \"\nnot=\" a \" b \nend=a,\n",
             "esc=\\a\\b\\f\\n\\r\\t\\v\\\"\\?\\'\\\\\\q\\x41\\x\\x4g\\101\\8\\0 end\n",
             "wide=\\x10000\\xfffff\\1777777\nlast=abc\\\nnext=1\n",
             "cont=one\\\ntwo\\\r\nthree\\\n\rfour\\\r\n\rfive\n",
             "%U00e9%41%zz%4%=v\n%U12=w\n\xc3\xa9\xe6\x9d\xb1=utf\nk%2Fslash\\back=x\n",
             "[s%20p\\q]\nk=v\n[ spaced ]\nk=v\n[no close\nk=v\n[a]b]\nk=v\n",
             "b=@ByteArray(bytes\\0\\xff)\ns=@String(@text)\nat=@@at\naa=@@@x\ni=@Invalid()\nodd=@Other(1)\n",
             "r=@Rect(1 2 3 4)\nbad=@Rect(1 2 3)\nsz=@Size(5 -6)\np=@Point(7 8)\np2=@Point(7  8)\n",
             "l=@@a, @@b\nl2=@@a, @Rect(1 2 3 4)\nl3=a, @ByteArray(x)\nl4=@, b\n",
             "noequals\nk==v\n=nokey\n \t=blank key\nq\"=\"=v\n",
             "v=\"open\nnext=line\"\nw=1\n",
             "bytes=\xc3\\x41\xa9 \xe6\x9d \xb1\nbom=\xef\xbb\xbfx\nlate=a\xef\xbb\xbf\n",
             "trail=a \\t \nblank=  \ntabs=\t x\t\n",
             "k=1\rm=2\r\rn=3",
         })
        expectReadAsQSettingsReadsIt(bytes);
}

// What an earlier version wrote with QSettings reads as QSettings reads it: values of every kind a
// QSettings writes, under keys of every character, in random files.
TEST(IniFile, ReadsWhatQSettingsWroteAsQSettingsReadsIt)
{
    const QString folder = TestEnvironment::freshFolder();
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    for (int round = 0; round < 200; ++round) {
        const QString path = folder + QStringLiteral("/%1.ini").arg(round);
        {
            QSettings settings(path, QSettings::IniFormat);
            for (int count = int(random() % 6); count >= 0; --count) {
                QString key = randomText(random);
                if (random() % 3 == 0)
                    key = randomText(random) + u'/' + key;
                if (!key.isEmpty())
                    settings.setValue(key, randomValue(random));
            }
            settings.setValue(QStringLiteral("when"),
                              QDateTime(QDate(2026, 3, 29), QTime(1, 30), QTimeZone(3600)));
        }
        expectReadAsQSettingsReadsIt(TestFiles::read(path));
    }
}

// Random files of the pieces whose reading is the most intricate: damage reads as QSettings reads it
// too.
TEST(IniFile, ReadsRandomDocumentsAsQSettingsReadsThem)
{
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    for (int round = 0; round < 3000; ++round)
        expectReadAsQSettingsReadsIt(randomDocument(random));
}

// A file whose settings take more than the room given is given up as soon as those read do: the
// values after that point are never read.
TEST(IniFile, GivesUpAsSoonAsTheSettingsReadPassTheRoom)
{
    QByteArray bytes = "[General]\n";
    for (int count = 0; count < 1000; ++count)
        bytes += QByteArray("key") + QByteArray::number(count) + "=value\n";
    // Each takes 9, its key and the 7 of its quoted value: the first hundred 2090, the next 22.
    qint64 read = 0;
    EXPECT_FALSE(IniFile::read(bytes, 2090 + 21, &read).has_value());
    EXPECT_EQ(read, 101);
    const std::optional<QVariantMap> all = IniFile::read(bytes, SettingsFile::maxSize, &read);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->size(), 1000);
    EXPECT_EQ(read, 1000);
    // A key written again counts once.
    const QByteArray again = "k=" + QByteArray(100, 'v') + "\nk=" + QByteArray(100, 'w') + "\n";
    EXPECT_TRUE(IniFile::read(again, 9 + 1 + 2 + 100).has_value());
    EXPECT_FALSE(IniFile::read(again, 9 + 1 + 2 + 99).has_value());
}
