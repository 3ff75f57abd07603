#include "SettingsFile.h"

#include "TestEnvironment.h"

#include <QFileInfo>
#include <QVariantList>

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

// A text of every kind of character JSON writes otherwise: plain letters, quotes, backslashes, line
// ends and other control characters, accented and wide letters, pairs of surrogates and lone ones.
QString randomText(std::mt19937 &random)
{
    static const char16_t kinds[] = {u'a', u'"', u'\\', u'\n',  u'\x01', u'\x7f',
                                     u'é', u'ж', u'語', 0xd83d, 0xde00};
    QString text;
    const int length = int(random() % 40);
    for (int at = 0; at < length; ++at)
        text.append(QChar(kinds[random() % std::size(kinds)]));
    return text;
}

QVariant randomValue(std::mt19937 &random, int depth)
{
    switch (random() % (depth < 2 ? 9 : 7)) {
    case 0:
        return random() % 2 == 0;
    case 1:
        return QVariant::fromValue(nullptr);
    case 2:
        return qint64(random()) * (random() % 2 ? 1 : -1) * 1'000'000'007LL;
    case 3:
        return std::numeric_limits<double>::lowest() / double(random() % 1000 + 1);
    case 4:
        return double(random()) / 7.0e300;
    case 5:
    case 6:
        return randomText(random);
    case 7: {
        QVariantList list;
        for (int entry = int(random() % 4); entry > 0; --entry)
            list.append(randomValue(random, depth + 1));
        return list;
    }
    default: {
        QVariantMap map;
        for (int entry = int(random() % 4); entry > 0; --entry)
            map.insert(randomText(random), randomValue(random, depth + 1));
        return map;
    }
    }
}

} // namespace

// The sizes counted without writing the settings file hold it between them, whatever it holds:
// leastSize (which gives up an earlier file early) never more, mostSize (which spares the
// takeover writing the settings in memory) never less.
TEST(SettingsFile, TheCountedSizesHoldTheFileWritten)
{
    const QString path = TestEnvironment::freshFolder() + QStringLiteral("/settings.json");
    std::mt19937 random(20270315);
    for (int run = 0; run < 300; ++run) {
        QVariantMap values;
        for (int entry = int(random() % 6); entry > 0; --entry)
            values.insert(randomText(random), randomValue(random, 0));
        QString failure;
        ASSERT_TRUE(SettingsFile::write(path, values, &failure)) << failure.toStdString();
        const qint64 written = QFileInfo(path).size();
        qint64 least = 0;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            least += SettingsFile::leastSize(it.key(), *it);
        EXPECT_LE(least, written) << run;
        EXPECT_GE(SettingsFile::mostSize(values), written) << run;
        EXPECT_EQ(SettingsFile::fits(values, written), true) << run;
        EXPECT_EQ(SettingsFile::fits(values, written - 1), false) << run;
    }
}
