#include "ExpendTree.h"
#include "NamesOf.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QStringList>

namespace {

// Records of a stored catalog: (name, id, parentID) for types and items.
struct Row
{
    const char *name;
    qint64 id;
    qint64 parentID;
};

std::vector<std::unique_ptr<ExpendType>> typesOf(const std::vector<Row> &rows)
{
    std::vector<std::unique_ptr<ExpendType>> types;
    for (const Row &row : rows) {
        auto type = std::make_unique<ExpendType>();
        type->setName(QString::fromUtf8(row.name));
        type->setId(row.id);
        type->setParentID(row.parentID);
        types.push_back(std::move(type));
    }
    return types;
}

std::vector<std::unique_ptr<Expend>> itemsOf(const std::vector<Row> &rows)
{
    std::vector<std::unique_ptr<Expend>> items;
    for (const Row &row : rows) {
        auto item = std::make_unique<Expend>();
        item->setName(QString::fromUtf8(row.name));
        item->setId(row.id);
        item->setParentID(row.parentID);
        items.push_back(std::move(item));
    }
    return items;
}

ExpendModel *node(const ExpendTree &tree, const char *name)
{
    for (ExpendModel *candidate : tree.all()) {
        if (candidate->name() == QLatin1String(name))
            return candidate;
    }
    return nullptr;
}

ExpendType *type(const ExpendTree &tree, const char *name)
{
    return qobject_cast<ExpendType *>(node(tree, name));
}

// Office (1) > Rent (2) > [Hall item 3]; Office > [paper item 1]; Cars (3) top; [Zebra item 2] top.
void buildSample(ExpendTree &tree)
{
    tree.build(typesOf({{"Office", 1, 0}, {"Rent", 2, 1}, {"Cars", 3, 0}}),
               itemsOf({{"paper", 1, 1}, {"Zebra", 2, 0}, {"Hall", 3, 2}}));
}

} // namespace

TEST(ExpendTree, HangsRecordsUnderTheirTypesInNameOrder)
{
    ExpendTree tree;
    buildSample(tree);
    EXPECT_EQ(namesOf(tree.roots()), (QStringList{"Cars", "Office", "Zebra"}));
    EXPECT_EQ(namesOf(tree.types()), (QStringList{"Cars", "Office", "Rent"}));
    EXPECT_EQ(namesOf(type(tree, "Office")->children()), (QStringList{"Rent", "paper"}));
    EXPECT_EQ(namesOf(type(tree, "Rent")->children()), (QStringList{"Hall"}));
    EXPECT_EQ(namesOf(tree.all()), (QStringList{"Office", "Rent", "Cars", "paper", "Zebra", "Hall"}));
    EXPECT_EQ(namesOf(tree.flattened()), (QStringList{"Cars", "Office", "Rent", "Hall", "paper", "Zebra"}));
}

TEST(ExpendTree, DragIdentifiersTellTypesAndItemsWithOneIdApart)
{
    ExpendTree tree;
    buildSample(tree);
    EXPECT_EQ(tree.itemWithIdentifier("ExpendType_1"), node(tree, "Office"));
    EXPECT_EQ(tree.itemWithIdentifier("Expend_1"), node(tree, "paper"));
    EXPECT_EQ(tree.itemWithIdentifier("Expend_9"), nullptr);
    EXPECT_EQ(tree.itemWithIdentifier("plain text"), nullptr);
}

TEST(ExpendTree, RecordsWithAMissingParentStayOutButAreFound)
{
    ExpendTree tree;
    tree.build(typesOf({{"Lost type", 1, 7}}), itemsOf({{"Under an item", 1, 5}, {"Orphan", 5, 9}}));
    EXPECT_TRUE(tree.roots().isEmpty());
    EXPECT_TRUE(tree.flattened().isEmpty());
    EXPECT_EQ(namesOf(tree.types()), (QStringList{"Lost type"}));
    EXPECT_EQ(tree.itemWithIdentifier("Expend_5"), node(tree, "Orphan"));
}

// Stored parent ids that form a cycle: the record that would close it goes to the top level,
// so every walk (outline, export, descendants) ends.
TEST(ExpendTree, AStoredCycleIsBrokenAtTheTopLevel)
{
    ExpendTree tree;
    tree.build(typesOf({{"A", 1, 2}, {"B", 2, 3}, {"C", 3, 1}, {"Self", 4, 4}}), itemsOf({{"x", 1, 1}}));
    EXPECT_EQ(namesOf(tree.roots()), (QStringList{"A", "B", "C", "Self"}));
    EXPECT_EQ(namesOf(tree.flattened()), (QStringList{"A", "x", "B", "C", "Self"}));
    EXPECT_TRUE(type(tree, "C")->getChildrenIDs().isEmpty());
    EXPECT_TRUE(type(tree, "Self")->children().isEmpty());
    EXPECT_FALSE(tree.canHaveParent(*type(tree, "A"), 1));
    // Dropping the broken record on the top level makes its stored parent id 0.
    tree.move(node(tree, "C"), nullptr);
    EXPECT_EQ(node(tree, "C")->parentID(), 0);
}

TEST(ExpendTree, DropRules)
{
    ExpendTree tree;
    buildSample(tree);
    ExpendModel *office = node(tree, "Office");
    ExpendModel *rent = node(tree, "Rent");
    ExpendModel *hall = node(tree, "Hall");
    ExpendModel *paper = node(tree, "paper");
    struct Case
    {
        ExpendModel *dragged;
        ExpendModel *target;
        bool allowed;
    };
    const std::vector<Case> cases{
        {office, nullptr, true}, {office, office, false},
        {office, rent, false},   {office, node(tree, "Cars"), true},
        {rent, paper, false},    {hall, paper, true},
        {hall, office, true},    {nullptr, office, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tree.canDrop(c.dragged, c.target), c.allowed)
            << (c.dragged ? c.dragged->name().toStdString() : "none") << " on "
            << (c.target ? c.target->name().toStdString() : "top");
}

TEST(ExpendTree, MovesKeepNameOrderAndLinks)
{
    ExpendTree tree;
    buildSample(tree);
    ExpendType *office = type(tree, "Office");
    ExpendType *rent = type(tree, "Rent");
    ExpendModel *zebra = node(tree, "Zebra");

    tree.move(zebra, office);
    EXPECT_EQ(namesOf(office->children()), (QStringList{"Rent", "Zebra", "paper"}));
    EXPECT_EQ(zebra->parentID(), 1);
    EXPECT_EQ(namesOf(tree.roots()), (QStringList{"Cars", "Office"}));

    // A whole subtree moves with its type; only the type's own link changes.
    tree.move(rent, type(tree, "Cars"));
    EXPECT_EQ(rent->parentID(), 3);
    EXPECT_EQ(namesOf(rent->children()), (QStringList{"Hall"}));
    EXPECT_EQ(node(tree, "Hall")->parentID(), 2);

    // An item dropped on an item goes to the end of the top level.
    tree.move(node(tree, "paper"), node(tree, "Hall"));
    EXPECT_EQ(namesOf(tree.roots()), (QStringList{"Cars", "Office", "paper"}));
    EXPECT_EQ(node(tree, "paper")->parentID(), 0);
    EXPECT_TRUE(type(tree, "Cars")->children().contains(rent));
}

TEST(ExpendTree, ATypeNeverGoesBelowItselfWhateverRecordCarriesItsId)
{
    ExpendTree tree;
    buildSample(tree);
    ExpendType copy; // what an editor holds: a fresh read of the stored type "Office"
    copy.setId(1);
    struct Case
    {
        const ExpendModel *record;
        qint64 parentID;
        bool allowed;
    };
    Expend newItem;
    ExpendType newType;
    const std::vector<Case> cases{{&copy, 0, true},    {&copy, 1, false},   {&copy, 2, false},
                                  {&copy, 3, true},    {&copy, 42, false},  {node(tree, "paper"), 2, true},
                                  {&newItem, 1, true}, {&newType, 2, true}, {&newItem, 7, false}};
    for (const Case &c : cases)
        EXPECT_EQ(tree.canHaveParent(*c.record, c.parentID), c.allowed) << c.parentID;
}

TEST(ExpendTree, SortsEveryLevelInOneDirection)
{
    ExpendTree tree;
    buildSample(tree);
    tree.sortByName(false);
    EXPECT_EQ(namesOf(tree.flattened()), (QStringList{"Zebra", "Office", "paper", "Rent", "Hall", "Cars"}));
    tree.sortByName(true);
    EXPECT_EQ(namesOf(tree.flattened()), (QStringList{"Cars", "Office", "Rent", "Hall", "paper", "Zebra"}));
}

TEST(ExpendTree, ALoadHandsBackThePreviousRecords)
{
    ExpendTree tree;
    buildSample(tree);
    QPointer<ExpendModel> office = node(tree, "Office");
    std::vector<std::unique_ptr<ExpendModel>> previous = tree.build(typesOf({{"Fresh", 1, 0}}), {});
    EXPECT_FALSE(office.isNull()) << "views may still show the old records";
    EXPECT_EQ(previous.size(), 6u);
    EXPECT_EQ(namesOf(tree.roots()), QStringList{"Fresh"});
    previous.clear();
    EXPECT_TRUE(office.isNull());
}
