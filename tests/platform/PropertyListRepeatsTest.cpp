#include "PropertyListRepeats.h"
#include "PropertyList.h"

#include <gtest/gtest.h>

namespace {

QByteArray xmlList(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
           "1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">" +
           body + "</plist>\n";
}

} // namespace

// Thousands of keys written twice read as the parser always read them: every key once, with the
// value written last.
TEST(PropertyListRepeats, ManyRepeatedKeysKeepTheirLastValue)
{
    constexpr int keys = 5000;
    QByteArray body = "<dict>";
    for (const char *round : {"first", "last"}) {
        for (int key = 0; key < keys; ++key)
            body += "<key>k" + QByteArray::number(key) + "</key><string>" + round + "</string>";
    }
    body += "</dict>";
    const QVariantMap read = PropertyList::fromData(xmlList(body)).toMap();
    ASSERT_EQ(read.size(), keys);
    EXPECT_EQ(read.value(QStringLiteral("k0")), QStringLiteral("last"));
    EXPECT_EQ(read.value(QStringLiteral("k%1").arg(keys - 1)), QStringLiteral("last"));
}

// What a list with repeated keys reads as: the values the parser keeps on the whole list.
TEST(PropertyListRepeats, RepeatsReadAsTheParserReadsTheWholeList)
{
    const QVariantMap inner{{QStringLiteral("y"), QStringLiteral("z")}};
    const struct
    {
        const char *what;
        QByteArray body;
        QVariant read;
    } cases[] = {
        {"a repeat whose values hold repeats of their own",
         "<dict><key>a</key><dict><key>x</key><integer>1</integer><key>x</key><integer>2</integer></dict>"
         "<key>b</key><true/><key>a</key><dict><key>y</key><string>w</string><key>y</key><string>z</string>"
         "</dict></dict>",
         QVariantMap{{QStringLiteral("a"), inner}, {QStringLiteral("b"), true}}},
        {"a key in two dictionaries is no repeat",
         "<array><dict><key>k</key><integer>1</integer></dict><dict><key>k</key><integer>2</integer>"
         "<key>k</key><integer>3</integer></dict></array>",
         QVariantList{QVariantMap{{QStringLiteral("k"), qint64(1)}},
                      QVariantMap{{QStringLiteral("k"), qint64(3)}}}},
        {"keys told apart by their text, entities read",
         "<dict><!-- note --> <key>a&amp;b</key> <string>1</string> <key>a&#38;b</key><string>2</string>"
         "<key>A&amp;b</key><string>3</string></dict>",
         QVariantMap{{QStringLiteral("a&b"), QStringLiteral("2")},
                     {QStringLiteral("A&b"), QStringLiteral("3")}}},
        {"a repeated key left without a value is dropped, the earlier value stays",
         "<dict><key>a</key><string>x</string><key>a</key></dict>",
         QVariantMap{{QStringLiteral("a"), QStringLiteral("x")}}},
        {"a key followed by a key is no list", "<dict><key>a</key><key>a</key><integer>1</integer></dict>",
         QVariant()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PropertyList::fromData(xmlList(c.body)), c.read) << c.what;
}

// The earlier entries go whole, key and value, and nothing else of the text changes, whatever
// characters it holds; a list without repeats, or one it cannot read, comes back as it came.
TEST(PropertyListRepeats, TakesOutExactlyTheEarlierEntries)
{
    const QByteArray repeated =
        QStringLiteral("<plist><dict>\n <key>é</key><string>😀 one</string>\n"
                       " <key>b</key><data>AAE=</data>\n <key>é</key><string>two</string>"
                       "\n</dict></plist>")
            .toUtf8();
    EXPECT_EQ(
        PropertyListRepeats::withoutEarlierEntries(repeated),
        QStringLiteral("<plist><dict>\n \n <key>b</key><data>AAE=</data>\n <key>é</key><string>two</string>"
                       "\n</dict></plist>")
            .toUtf8());
    const QByteArray unchanged[] = {
        xmlList("<dict><key>a</key><integer>1</integer><key>b</key><integer>1</integer></dict>"),
        xmlList("<dict><key>a</key><integer>1</integer><key>a</key><integer>2</integer>"), // unclosed
        QByteArray("bplist00 <key>a</key><key>a</key>"),
        QByteArray(
            "<plist><dict><key>a</key><string>\xff</string><key>a</key><string>2</string></dict></plist>"),
    };
    for (const QByteArray &data : unchanged)
        EXPECT_EQ(PropertyListRepeats::withoutEarlierEntries(data), data) << data.constData();
}
