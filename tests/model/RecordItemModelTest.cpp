#include "Contragent.h"
#include "ContragentGroup.h"
#include "RecordItemRole.h"
#include "RecordListItemModel.h"
#include "RecordTreeItemModel.h"

#include "KeptRecords.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QPersistentModelIndex>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

QList<QObject *> childrenOf(const QObject &record)
{
    QList<QObject *> list;
    for (ContragentModel *child : static_cast<const ContragentModel &>(record).children())
        list.append(child);
    return list;
}

// Group "Buyers" (1) holding "Zeta" (10) and "alpha" (11, hidden); top-level "Solo" (12).
class RecordTree : public testing::Test
{
protected:
    void SetUp() override
    {
        buyers = records.make<ContragentGroup>("Buyers", 1);
        zeta = records.make<Contragent>("Zeta", 10);
        alpha = records.make<Contragent>("alpha", 11);
        solo = records.make<Contragent>("Solo", 12);
        alpha->setIsHidden(true);
        zeta->setBalance(-5);
        buyers->setChild(alpha);
        buyers->setChild(zeta);
        RecordColumn hidden = RecordColumn::checkBox(QStringLiteral("hidden"), QStringLiteral("Hidden"));
        hidden.setValue = [this](QObject &record, const QVariant &value) {
            ++writes;
            if (refuse)
                return false;
            static_cast<ContragentModel &>(record).setIsHidden(value.toInt() == 1);
            return true;
        };
        model = std::make_unique<RecordTreeItemModel>(
            QList<RecordColumn>{RecordColumn::plain(QStringLiteral("name"), QStringLiteral("Name")),
                                RecordColumn::plain(QStringLiteral("balance"), QStringLiteral("Balance")),
                                hidden},
            childrenOf);
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        model->setRoots({buyers, solo});
    }

    KeptRecords<> records;
    ContragentGroup *buyers = nullptr;
    Contragent *zeta = nullptr;
    Contragent *alpha = nullptr;
    Contragent *solo = nullptr;
    int writes = 0;
    bool refuse = false;
    std::unique_ptr<RecordTreeItemModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

TEST_F(RecordTree, ShowsTheRecordsTreeWithTheirCells)
{
    ASSERT_EQ(model->rowCount(), 2);
    const QModelIndex group = model->index(0, 0);
    EXPECT_EQ(model->recordAt(group), buyers);
    ASSERT_EQ(model->rowCount(group), 2);
    EXPECT_EQ(model->index(0, 0, group).data().toString(), QStringLiteral("Zeta"));
    EXPECT_EQ(model->index(1, 0, group).data().toString(), QStringLiteral("alpha"));
    EXPECT_EQ(model->index(0, 1, group).data(Qt::EditRole).toDouble(), -5.0);
    // Check-box cells: 1/0 as value, a check state, no text.
    const QModelIndex alphaHidden = model->index(1, 2, group);
    EXPECT_EQ(alphaHidden.data(Qt::EditRole), QVariant(1));
    EXPECT_EQ(alphaHidden.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(alphaHidden.data().toString(), QString());
    EXPECT_EQ(model->index(0, 2, group).data(roleNumber(RecordItemRole::Value)), QVariant(0));
    EXPECT_TRUE(model->flags(alphaHidden).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_FALSE(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsEditable));
    // A group's cells of counterparty columns are blank.
    EXPECT_EQ(model->index(0, 1).data().toString(), QString());
    EXPECT_TRUE(group.data(roleNumber(RecordItemRole::GroupRow)).toBool());
    EXPECT_FALSE(model->index(1, 0).data(roleNumber(RecordItemRole::GroupRow)).toBool());
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Hidden"));
    EXPECT_EQ(model->indexOf(alpha, 2), alphaHidden);
    EXPECT_EQ(model->recordsDepthFirst(), (QList<QObject *>{buyers, zeta, alpha, solo}));
}

TEST_F(RecordTree, CheckBoxEditsGoThroughTheColumnAndARefusalIsRedrawn)
{
    const QModelIndex zetaHidden = model->indexOf(zeta, 2);
    EXPECT_TRUE(model->setData(zetaHidden, Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(zeta->isHidden());
    refuse = true;
    EXPECT_FALSE(model->setData(zetaHidden, 0, Qt::EditRole));
    EXPECT_TRUE(zeta->isHidden());
    EXPECT_EQ(zetaHidden.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(writes, 2);
    // Columns without a setter take nothing.
    EXPECT_FALSE(model->setData(model->indexOf(zeta, 0), QStringLiteral("x")));
    EXPECT_EQ(zeta->name(), QStringLiteral("Zeta"));
}

TEST_F(RecordTree, RefreshKeepsPersistentIndexesOnTheirRecords)
{
    const QPersistentModelIndex kept(model->indexOf(alpha));
    buyers->removeChild(alpha);
    solo->setChild(alpha);
    model->refresh();
    ASSERT_TRUE(kept.isValid());
    EXPECT_EQ(model->recordAt(kept), alpha);
    EXPECT_EQ(model->recordAt(kept.parent()), solo);
    EXPECT_EQ(model->rowCount(model->indexOf(buyers)), 1);
    // A record that left the tree leaves its persistent index invalid.
    model->refresh({buyers});
    EXPECT_FALSE(kept.isValid());
}

TEST_F(RecordTree, ChildrenThatFormACycleShowEachRecordOnce)
{
    auto *inner = records.make<ContragentGroup>("Inner", 2);
    buyers->setChild(inner);
    inner->setChildren({buyers});
    model->refresh();
    const QModelIndex innerIndex = model->indexOf(inner);
    ASSERT_TRUE(innerIndex.isValid());
    EXPECT_EQ(model->rowCount(innerIndex), 0);
    EXPECT_EQ(model->recordsDepthFirst().size(), 5);
}

TEST_F(RecordTree, DragsCarryTheIdentifierAndDropsAreCheckedBeforeAnythingMoves)
{
    QList<QString> checked;
    QList<QString> dropped;
    model->setDropHandlers(
        [&](const QString &text, QObject *target) {
            checked << text + QLatin1Char('>') +
                           (target ? target->property("name").toString() : QString("top"));
            return target != zeta;
        },
        [&](const QString &text, QObject *) {
            dropped << text;
            model->refresh();
        });
    std::unique_ptr<QMimeData> data(model->mimeData({model->indexOf(solo), model->indexOf(zeta)}));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), QStringLiteral("Contragent_12"));
    EXPECT_EQ(model->indexOf(buyers).data(roleNumber(RecordItemRole::DragIdentifier)).toString(),
              QStringLiteral("ContragentGroup_1"));
    EXPECT_TRUE(model->flags(model->indexOf(solo)).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_TRUE(model->flags(QModelIndex()).testFlag(Qt::ItemIsDropEnabled));

    EXPECT_FALSE(model->dropMimeData(data.get(), Qt::MoveAction, -1, -1, model->indexOf(zeta)));
    EXPECT_TRUE(dropped.isEmpty());
    EXPECT_TRUE(model->canDropMimeData(data.get(), Qt::MoveAction, -1, -1, QModelIndex()));
    model->dropMimeData(data.get(), Qt::MoveAction, -1, -1, model->indexOf(buyers));
    EXPECT_EQ(dropped, QStringList{QStringLiteral("Contragent_12")});
    EXPECT_EQ(checked, (QStringList{"Contragent_12>Zeta", "Contragent_12>top", "Contragent_12>Buyers"}));

    QMimeData foreign;
    foreign.setData(QStringLiteral("image/png"), "x");
    EXPECT_FALSE(model->canDropMimeData(&foreign, Qt::MoveAction, -1, -1, QModelIndex()));
}

TEST_F(RecordTree, HeaderSortsGoToTheHandlerByIdentifier)
{
    QString sortedBy;
    model->setSortHandler([&](const QString &identifier, Qt::SortOrder order) {
        sortedBy = identifier + (order == Qt::AscendingOrder ? "+" : "-");
    });
    model->sort(1, Qt::DescendingOrder);
    EXPECT_EQ(sortedBy, QStringLiteral("balance-"));
}

TEST(RecordList, RowsCheckBoxesAndReorderUnderTheModelTester)
{
    std::vector<std::unique_ptr<Contragent>> owned;
    QList<QObject *> records;
    for (const char *name : {"b", "a", "c"}) {
        owned.push_back(std::make_unique<Contragent>());
        owned.back()->setName(QString::fromLatin1(name));
        records.append(owned.back().get());
    }
    RecordColumn hidden = RecordColumn::checkBox(QStringLiteral("hidden"), QStringLiteral("Hidden"));
    hidden.setValue = [](QObject &record, const QVariant &value) {
        static_cast<Contragent &>(record).setIsHidden(value.toInt() == 1);
        return true;
    };
    RecordListItemModel model({RecordColumn::plain(QStringLiteral("name"), QStringLiteral("Name")), hidden});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRecords(records);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("a"));
    EXPECT_TRUE(model.setData(model.index(2, 1), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(owned[2]->isHidden());
    EXPECT_EQ(model.index(2, 1).data(Qt::EditRole), QVariant(1));

    const QPersistentModelIndex c(model.index(2, 0));
    model.setSortHandler([&](const QString &, Qt::SortOrder) {
        model.reorder({records[2], records[1], records[0]});
    });
    model.sort(0);
    EXPECT_EQ(c.row(), 0);
    EXPECT_EQ(model.recordAt(c), records[2]);
    EXPECT_EQ(model.indexOf(records[0]).row(), 2);
}

TEST(RecordList, AColumnMayDecorateItsCells)
{
    Contragent record;
    record.setName(QStringLiteral("a"));
    RecordColumn flag = RecordColumn::plain(QStringLiteral("currency"), QStringLiteral("Currency"));
    flag.decoration = [](const QObject &row) {
        return QVariant(static_cast<const Contragent &>(row).name() + QStringLiteral(".png"));
    };
    RecordListItemModel model({RecordColumn::plain(QStringLiteral("name"), QStringLiteral("Name")), flag});
    model.setRecords({&record});
    EXPECT_EQ(model.index(0, 1).data(Qt::DecorationRole), QVariant(QStringLiteral("a.png")));
    EXPECT_FALSE(model.index(0, 0).data(Qt::DecorationRole).isValid());
}
