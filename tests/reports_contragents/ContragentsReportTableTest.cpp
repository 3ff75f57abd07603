#include <Contragent.h>
#include <ContragentGroup.h>
#include <ContragentsReportTable.h>
#include <ReportTable.h>
#include <WithLocale.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Groups and counterparties in memory, handed to the table builder as the controller hands
// the records it read.
class ContragentsReportTableTest : public ::testing::Test
{
protected:
    const ContragentGroup *group(qint64 id, const QString &name, qint64 parentId = 0)
    {
        auto record = std::make_unique<ContragentGroup>();
        record->setId(id);
        record->setName(name);
        record->setParentID(parentId);
        input.groups.append(record.get());
        groups.push_back(std::move(record));
        return groups.back().get();
    }
    const Contragent *contragent(qint64 id, const QString &name, double balance, qint64 groupId = 0,
                                 qint64 parentContragentId = 0)
    {
        auto record = std::make_unique<Contragent>();
        record->setId(id);
        record->setName(name);
        record->setBalance(balance);
        record->setParentID(groupId);
        record->setParentContragentID(parentContragentId);
        input.contragents.append(record.get());
        contragents.push_back(std::move(record));
        return contragents.back().get();
    }
    QString dump() { return ContragentsReportTable::build(input)->dump(); }

    WithLocale locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    std::vector<std::unique_ptr<ContragentGroup>> groups;
    std::vector<std::unique_ptr<Contragent>> contragents;
    ContragentsReportTable::Input input;
};

} // namespace

// Groups carry their subtree's totals, a counterparty its sub-counterparties'; a group that
// nets to zero still shows its members; a counterparty with nothing to show is hidden; the
// start saldo is the balance before the period's first document, else the stored balance.
TEST_F(ContragentsReportTableTest, VisibleRowsWithTotalsAndAZeroNetGroup)
{
    group(1, QStringLiteral("Retail"));
    group(2, QStringLiteral("Wholesale"));
    group(3, QStringLiteral("North"), 2);
    contragent(10, QStringLiteral("Ann"), 100, 1);
    contragent(11, QStringLiteral("Bob"), -100, 1);
    contragent(12, QStringLiteral("Cid"), 999, 3);
    contragent(13, QStringLiteral("Head"), 0);
    contragent(14, QStringLiteral("Branch"), 5, 0, 13);
    contragent(15, QStringLiteral("Idle"), 0);
    input.balancesBefore.insert(12, Decimal(40));
    input.turnover.insert(12, {Decimal(15), Decimal::fromParts(250, -2)});
    input.turnover.insert(13, {Decimal(1), Decimal()});

    EXPECT_EQ(dump(), QStringLiteral("Name | Start Saldo | - | + | Finish Saldo\n"
                                     "# START PERIOD: | 45.00 |  |  | \n"
                                     "+  Retail |  |  |  | \n"
                                     "    Ann | 100.00 |  |  | 100.00\n"
                                     "    Bob | -100.00 |  |  | -100.00\n"
                                     "+  Wholesale | 40.00 | 15.00 | 2.50 | 27.50\n"
                                     "  +   North | 40.00 | 15.00 | 2.50 | 27.50\n"
                                     "       Cid | 40.00 | 15.00 | 2.50 | 27.50\n"
                                     " Head | 5.00 | 1.00 |  | 4.00\n"
                                     "    Branch | 5.00 |  |  | 5.00\n"
                                     "# END PERIOD: | 45.00 | 16.00 | 2.50 | 31.50\n"));
}

// Parent ids that lead in a circle end: the link that would close it is not made.
TEST_F(ContragentsReportTableTest, StoredParentCyclesEndAtTheTopLevel)
{
    group(1, QStringLiteral("Loop A"), 2);
    group(2, QStringLiteral("Loop B"), 1);
    contragent(10, QStringLiteral("Ann"), 7, 1);
    contragent(11, QStringLiteral("Self"), 3, 0, 11);

    const QString text = dump();
    EXPECT_TRUE(text.contains(QStringLiteral("Ann | 7.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n Self | 3.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("# END PERIOD: | 10.00 |  |  | 10.00")));
}
