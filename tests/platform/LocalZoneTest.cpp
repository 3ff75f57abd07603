#include "LocalZone.h"

#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

namespace {

// Puts TZ back as it was when the test ends.
class KeptZone
{
public:
    KeptZone()
    {
        if (qEnvironmentVariableIsSet("TZ"))
            m_value = qgetenv("TZ");
    }
    ~KeptZone()
    {
        if (m_value)
            qputenv("TZ", *m_value);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    std::optional<QByteArray> m_value;
};

// Unset, TZ comes to name the system's zone file, so local times stay what they were; a TZ set
// before, even empty, is left alone.
TEST(LocalZone, NamesTheSystemZoneOnlyWhenUnset)
{
    const KeptZone kept;
    qunsetenv("TZ");
    tzset();
    const QDateTime instant = QDateTime::fromSecsSinceEpoch(1781049600, Qt::UTC);
    const int offsetBefore = instant.toLocalTime().offsetFromUtc();
    EXPECT_TRUE(LocalZone::readOnce());
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    EXPECT_EQ(instant.toLocalTime().offsetFromUtc(), offsetBefore);
    EXPECT_FALSE(LocalZone::readOnce()) << "a second call changes nothing";

    for (const QByteArray &own : {QByteArray("Europe/Berlin"), QByteArray()}) {
        qputenv("TZ", own);
        EXPECT_FALSE(LocalZone::readOnce());
        EXPECT_EQ(qgetenv("TZ"), own);
    }
}

} // namespace
