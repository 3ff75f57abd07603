#include "CrashLogStore.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QStringList storedLogs(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files);
}

} // namespace

TEST(CrashLogStore, StoresEachLogUnderANameOfItsOwn)
{
    const QString folder = TestEnvironment::freshFolder() + QStringLiteral("/logs");
    const CrashLogStore store(folder, 1000, 100);
    EXPECT_EQ(store.store("Process: x&y=z<br>"), CrashLogStore::Result::Stored);
    EXPECT_EQ(store.store("Process: x&y=z<br>"), CrashLogStore::Result::Stored);
    const QStringList logs = storedLogs(folder);
    ASSERT_EQ(logs.size(), 2);
    EXPECT_EQ(TestFiles::read(folder + QLatin1Char('/') + logs.first()), QByteArray("Process: x&y=z<br>"));
}

TEST(CrashLogStore, RefusesWhatPassesEitherLimit)
{
    const QString folder = TestEnvironment::freshFolder();
    const CrashLogStore store(folder, 250, 100);
    EXPECT_EQ(store.store(QByteArray(101, 'a')), CrashLogStore::Result::TooLarge);
    EXPECT_EQ(store.store(QByteArray(100, 'a')), CrashLogStore::Result::Stored);
    EXPECT_EQ(store.store(QByteArray(100, 'b')), CrashLogStore::Result::Stored);
    EXPECT_EQ(store.store(QByteArray(51, 'c')), CrashLogStore::Result::FolderFull);
    EXPECT_EQ(store.store(QByteArray(50, 'c')), CrashLogStore::Result::Stored);
    EXPECT_EQ(storedLogs(folder).size(), 3);
}

TEST(CrashLogStore, RefusesALogWithNothingInIt)
{
    const QString folder = TestEnvironment::freshFolder();
    const CrashLogStore store(folder, 1000, 100);
    EXPECT_EQ(store.store(""), CrashLogStore::Result::Empty);
    EXPECT_EQ(store.store(" \r\n\t"), CrashLogStore::Result::Empty);
    EXPECT_TRUE(storedLogs(folder).isEmpty());
}

// Room held by open uploads can be freed by ending them; room taken by stored logs cannot.
TEST(CrashLogStore, TellsWhetherALogWouldFitOnceTheOpenUploadsEnd)
{
    const QString folder = TestEnvironment::freshFolder();
    const CrashLogStore store(folder, 250, 100);
    EXPECT_EQ(store.store(QByteArray(100, 'a')), CrashLogStore::Result::Stored);
    CrashLogStore::Result refusal = CrashLogStore::Result::Failed;
    const auto open = store.begin(100, &refusal);
    ASSERT_TRUE(open);
    EXPECT_FALSE(store.begin(100, &refusal));
    EXPECT_EQ(refusal, CrashLogStore::Result::FolderFull);
    EXPECT_TRUE(store.fitsOnceUploadsEnd(100));
    EXPECT_TRUE(store.fitsOnceUploadsEnd(150));
    EXPECT_FALSE(store.fitsOnceUploadsEnd(151));
}
