#include "ConnectorFixture.h"
#include "FileSizeLimit.h"
#include "SmallFileSystem.h"
#include "StoreTransaction.h"
#include "TestEnvironment.h"
#include "TestRecords.h"

#include <QFileInfo>

using namespace rowgatetest;

namespace {

// A project file whose writes the system refuses: the failure is said by the system's cause, in
// the words the export and the printout use, never as SQLite's "disk I/O error".
class ConnectorSystemCauseTest : public ConnectorFixture
{
protected:
    void SetUp() override
    {
        ConnectorFixture::SetUp();
        if (!SmallFileSystem::childFolder().isEmpty())
            m_folder = SmallFileSystem::childFolder();
        openProject();
    }

    // Many rows in one write, so the file must grow by many pages.
    bool storeManyWarehouses()
    {
        StoreTransaction transaction(m_connector);
        if (!transaction.isOpen())
            return false;
        for (int i = 0; i < 400; ++i) {
            Warehouse warehouse;
            warehouse.m_name = QStringLiteral("Warehouse %1 with a name that takes room on the page").arg(i);
            if (m_connector.insert(warehouse) != 1)
                return false;
        }
        return transaction.commit();
    }

    qint64 storedWarehouses()
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM warehouse")).toLongLong();
    }
};

} // namespace

TEST_F(ConnectorSystemCauseTest, AWritePastTheFileSizeLimitSaysTheFileIsTooLarge)
{
    {
        FileSizeLimit limit(QFileInfo(path(QStringLiteral("project.pdb"))).size() + 4096);
        ASSERT_TRUE(limit.isSet());
        EXPECT_FALSE(storeManyWarehouses());
        EXPECT_EQ(m_connector.writeFailureText(),
                  QStringLiteral("The project file cannot be written: The file is too large"));
    }
    EXPECT_EQ(storedWarehouses(), 0);
    EXPECT_TRUE(storeManyWarehouses()) << "the limit gone, the same write is stored";
}

// Runs in a process of its own with a small file system mounted over its folder.
TEST_F(ConnectorSystemCauseTest, ChildWritesOntoAFullDisk)
{
    if (SmallFileSystem::childFolder().isEmpty())
        GTEST_SKIP() << "run by ConnectorSystemCauseTest.AWriteOntoAFullDiskSaysTheDiskIsFull";
    ASSERT_TRUE(SmallFileSystem::fillUp(m_folder));
    EXPECT_FALSE(storeManyWarehouses());
    EXPECT_EQ(m_connector.writeFailureText(),
              QStringLiteral("The project file cannot be written: The disk is full"));
    EXPECT_EQ(storedWarehouses(), 0);
}

TEST(ConnectorSystemCause, AWriteOntoAFullDiskSaysTheDiskIsFull)
{
    if (!SmallFileSystem::isAvailable())
        GTEST_SKIP() << "no file system of its own for an unprivileged user";
    EXPECT_TRUE(SmallFileSystem::runInChild(
        TestEnvironment::freshFolder(), QStringLiteral("ConnectorSystemCauseTest.ChildWritesOntoAFullDisk")));
}
