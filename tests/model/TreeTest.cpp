#include "Contragent.h"
#include "ContragentGroup.h"
#include "Expend.h"
#include "ExpendType.h"
#include "IdIndex.h"
#include "NameOrder.h"
#include "NamesOf.h"
#include "Product.h"
#include "ProductGroup.h"

#include "KeptRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(NameOrder, OrdinalOverNormalisedFormsCaseSensitiveAndStable)
{
    EXPECT_TRUE(NameOrder::less(QStringLiteral("Zeta"), QStringLiteral("alpha")));
    EXPECT_FALSE(NameOrder::less(QStringLiteral("alpha"), QStringLiteral("Zeta")));
    // A precomposed and a decomposed "é" are the same name.
    EXPECT_FALSE(NameOrder::less(QStringLiteral("Caf\u00e9"), QStringLiteral("Cafe\u0301")));
    EXPECT_FALSE(NameOrder::less(QStringLiteral("Cafe\u0301"), QStringLiteral("Caf\u00e9")));
    QList<QPair<QString, int>> items = {{"b", 1}, {"a", 2}, {"b", 3}, {"B", 4}, {"a", 5}};
    NameOrder::stableSortByName(items, [](const QPair<QString, int> &item) { return item.first; });
    QList<int> order;
    for (const auto &item : items)
        order << item.second;
    EXPECT_EQ(order, QList<int>({4, 2, 5, 1, 3}));
}

// Plain ASCII names handed by reference are compared where they stand, the others normalised:
// both ways give one order, whichever way the names are handed.
TEST(NameOrder, SortsMixedNamesAlikeByReferenceAndByValue)
{
    using Item = QPair<QString, int>;
    const QList<Item> given = {{"Cafe\u0301", 1}, {"Zeta", 2},     {"Caf\u00e9", 3},          {"alpha", 4},
                               {"Cafa", 5},       {"Angstrom", 6}, {"\u00c5ngstr\u00f6m", 7}, {"B", 8}};
    const QList<int> expected = {6, 7, 8, 5, 1, 3, 2, 4};
    const auto order = [](const QList<Item> &items) {
        QList<int> ids;
        for (const Item &item : items)
            ids << item.second;
        return ids;
    };
    QList<Item> byReference = given;
    NameOrder::stableSortByName(byReference, [](const Item &item) -> const QString & { return item.first; });
    EXPECT_EQ(order(byReference), expected);
    QList<Item> byValue = given;
    NameOrder::stableSortByName(byValue, [](const Item &item) { return item.first; });
    EXPECT_EQ(order(byValue), expected);
}

TEST(ContragentTree, ChildrenStayInNameOrderAndLinkToTheirParent)
{
    KeptRecords<ContragentModel> nodes;
    auto *group = nodes.make<ContragentGroup>("Buyers", 4);
    auto *beta = nodes.make<Contragent>("Beta", 1);
    auto *alpha = nodes.make<Contragent>("Alpha", 2);
    group->setChild(beta);
    group->setChild(alpha);
    EXPECT_EQ(namesOf(group->children()), QStringList({"Alpha", "Beta"}));
    for (ContragentModel *child : {alpha, beta}) {
        EXPECT_EQ(child->parentID(), 4);
        EXPECT_EQ(child->parentNode(), group);
    }
}

TEST(ContragentTree, SubCounterpartiesLinkByTheirOwnId)
{
    KeptRecords<ContragentModel> nodes;
    auto *head = nodes.make<Contragent>("Head", 7);
    auto *branch = nodes.make<Contragent>("Branch", 8);
    branch->setParentID(3);
    head->setChild(branch);
    EXPECT_EQ(branch->parentContragentID(), 7);
    EXPECT_EQ(branch->parentID(), 3);
    EXPECT_TRUE(head->removeChild(branch));
    EXPECT_EQ(branch->parentContragentID(), 0);
    EXPECT_EQ(branch->parentNode(), nullptr);
    EXPECT_EQ(branch->parentID(), 3);
    EXPECT_FALSE(head->removeChild(branch));
}

TEST(ContragentTree, ChildrenIdsFollowEachKindsRule)
{
    KeptRecords<ContragentModel> nodes;
    auto *a = nodes.make<ContragentGroup>("A", 1);
    auto *b = nodes.make<ContragentGroup>("B", 2);
    auto *c = nodes.make<Contragent>("C", 3);
    auto *d = nodes.make<ContragentGroup>("D", 4);
    a->setChild(b);
    a->setChild(c);
    b->setChild(d);
    EXPECT_EQ(a->getChildrenIDs(), QList<qint64>({2, 4}));

    auto *x = nodes.make<Contragent>("X", 10);
    auto *y = nodes.make<Contragent>("Y", 11);
    auto *z = nodes.make<Contragent>("Z", 12);
    c->setChild(x);
    c->setChild(z);
    x->setChild(y);
    EXPECT_EQ(c->getChildrenIDs(), QList<qint64>({10, 11, 12}));
    EXPECT_TRUE(ContragentModel().getChildrenIDs().isEmpty());

    a->insertSelected(false);
    EXPECT_FALSE(a->selected() || b->selected() || c->selected() || d->selected());
    EXPECT_TRUE(x->selected() && y->selected() && z->selected()); // sub-counterparties keep theirs
}

TEST(ContragentTree, AncestorsAndDraggingIdentifiers)
{
    KeptRecords<ContragentModel> nodes;
    auto *top = nodes.make<ContragentGroup>("Top", 3);
    auto *middle = nodes.make<ContragentGroup>("Middle", 5);
    auto *leaf = nodes.make<Contragent>("Leaf", 3);
    auto *outsider = nodes.make<Contragent>("Outsider", 9);
    top->setChild(middle);
    middle->setChild(leaf);
    EXPECT_TRUE(leaf->isChildOfObject(top));
    EXPECT_TRUE(leaf->isChildOfObject(middle));
    EXPECT_FALSE(leaf->isChildOfObject(leaf));
    EXPECT_FALSE(leaf->isChildOfObject(outsider));
    EXPECT_FALSE(top->isChildOfObject(leaf));
    EXPECT_NE(top->getIdentifierForDragging(), leaf->getIdentifierForDragging());
    EXPECT_EQ(leaf->getIdentifierForDragging(), QStringLiteral("Contragent_3"));
    EXPECT_EQ(top->getIdentifierForDragging(), top->getIdentifierForDragging());
}

TEST(ProductTree, AdoptingRemovingAndMarking)
{
    KeptRecords<ProductModel> nodes;
    auto *fruit = nodes.make<ProductGroup>("Fruit", 6);
    auto *pears = nodes.make<Product>("Pears", 1);
    auto *apples = nodes.make<Product>("Apples", 2);
    fruit->setChild(pears);
    fruit->setChild(apples);
    EXPECT_EQ(namesOf(fruit->children()), QStringList({"Apples", "Pears"}));
    EXPECT_EQ(pears->parentID(), 6);
    EXPECT_EQ(pears->parentNode(), fruit);

    fruit->setChild(pears); // twice: listed twice, removed once
    EXPECT_EQ(fruit->children().size(), 3);
    EXPECT_TRUE(fruit->removeChild(pears));
    EXPECT_EQ(fruit->children().size(), 2);

    auto *stranger = nodes.make<Product>("Stranger", 9);
    stranger->setParentID(4);
    EXPECT_FALSE(fruit->removeChild(stranger));
    EXPECT_EQ(stranger->parentID(), 4);

    fruit->removeChildAtIndex(0);
    EXPECT_EQ(apples->parentNode(), nullptr);
    EXPECT_EQ(apples->parentID(), 0);
    fruit->removeChildAtIndex(5); // outside the list: nothing happens
    EXPECT_EQ(fruit->children().size(), 1);
}

TEST(ProductTree, GroupIdsAndSubtreeMarks)
{
    KeptRecords<ProductModel> nodes;
    auto *a = nodes.make<ProductGroup>("A", 1);
    auto *b = nodes.make<ProductGroup>("B", 2);
    auto *c = nodes.make<ProductGroup>("C", 3);
    auto *d = nodes.make<ProductGroup>("D", 4);
    auto *p = nodes.make<Product>("p", 5);
    a->setChild(b);
    a->setChild(d);
    b->setChild(c);
    c->setChild(p);
    EXPECT_EQ(a->getChildrenIDs(), QList<qint64>({2, 3, 4}));
    EXPECT_TRUE(c->getChildrenIDs().isEmpty());
    EXPECT_TRUE(p->isChildOfObject(a));
    EXPECT_FALSE(a->isChildOfObject(p));
    a->insertSelected(false);
    for (ProductModel *node : {static_cast<ProductModel *>(a), static_cast<ProductModel *>(b),
                               static_cast<ProductModel *>(c), static_cast<ProductModel *>(p)})
        EXPECT_FALSE(node->selected()) << node->name().toStdString();
    EXPECT_NE(nodes.make<Product>("x", 1)->getIdentifierForDragging(), a->getIdentifierForDragging());
}

TEST(ExpendTree, MovingAnItemBetweenTypes)
{
    KeptRecords<ExpendModel> nodes;
    auto *office = nodes.make<ExpendType>("Office", 5);
    auto *cars = nodes.make<ExpendType>("Cars", 6);
    auto *rent = nodes.make<Expend>("Rent", 1);
    auto *fuel = nodes.make<Expend>("Fuel", 2);
    office->setChild(rent);
    office->setChild(fuel);
    EXPECT_EQ(namesOf(office->children()), QStringList({"Fuel", "Rent"}));

    auto *lookalike = nodes.make<Expend>("Fuel", 2);
    EXPECT_FALSE(office->removeChild(lookalike));
    EXPECT_TRUE(office->removeChild(fuel));
    EXPECT_EQ(fuel->parentID(), 0);
    EXPECT_EQ(fuel->parentNode(), nullptr);
    cars->setChild(fuel);
    EXPECT_EQ(fuel->parentID(), 6);
    EXPECT_TRUE(ExpendType().children().isEmpty());
    EXPECT_TRUE(fuel->valueForIdentifier(QStringLiteral("constant")).toBool());
    EXPECT_TRUE(cars->valueForIdentifier(QStringLiteral("constant")).toString().isEmpty());
}

TEST(ExpendTree, IdsMarksAndAncestors)
{
    KeptRecords<ExpendModel> nodes;
    auto *t1 = nodes.make<ExpendType>("T1", 1);
    auto *t2 = nodes.make<ExpendType>("T2", 2);
    auto *t3 = nodes.make<ExpendType>("T3", 3);
    auto *x = nodes.make<Expend>("X", 4);
    t1->setChild(t2);
    t1->setChild(x);
    t2->setChild(t3);
    EXPECT_EQ(t1->getChildrenIDs(), QList<qint64>({2, 3}));
    t2->setChild(nodes.make<Expend>("Y", 3));
    EXPECT_TRUE(x->isChildOfObject(t1));
    EXPECT_FALSE(t1->isChildOfObject(x));
    EXPECT_FALSE(x->isChildOfObject(x));
    x->insertSelected(false);
    EXPECT_TRUE(t1->selected());
    t1->insertSelected(false);
    EXPECT_FALSE(t2->selected() || t3->selected());
    EXPECT_NE(x->getIdentifierForDragging(), t3->getIdentifierForDragging());
}

// Parent ids read from a damaged file can link nodes in a circle; no operation may hang on it.
TEST(TreeCycles, EveryOperationEndsOnACircle)
{
    KeptRecords<ContragentModel> contragents;
    auto *a = contragents.make<ContragentGroup>("A", 1);
    auto *b = contragents.make<ContragentGroup>("B", 2);
    a->setChild(b);
    b->setChild(a);
    EXPECT_EQ(a->getChildrenIDs(), QList<qint64>({2}));
    a->insertSelected(false);
    EXPECT_FALSE(b->selected());
    EXPECT_FALSE(a->isChildOfObject(contragents.make<ContragentGroup>("C", 3)));
    EXPECT_FALSE(a->isChildOfObject(a));

    KeptRecords<ProductModel> products;
    auto *g = products.make<ProductGroup>("G", 1);
    g->setChild(g);
    EXPECT_EQ(g->getChildrenIDs(), QList<qint64>());
    g->insertSelected(false);
    EXPECT_FALSE(g->isChildOfObject(products.make<ProductGroup>("H", 2)));

    KeptRecords<ExpendModel> expends;
    auto *t = expends.make<ExpendType>("T", 1);
    auto *u = expends.make<ExpendType>("U", 2);
    t->setChild(u);
    u->setChild(t);
    EXPECT_EQ(u->getChildrenIDs(), QList<qint64>({1}));
    u->insertSelected(true);
}

TEST(TreeLinks, DoNotOwnAndForgetReleasedNodes)
{
    auto group = std::make_unique<ProductGroup>();
    auto product = std::make_unique<Product>();
    group->setChild(product.get());
    EXPECT_EQ(product->parent(), nullptr); // QObject ownership untouched
    group.reset();
    EXPECT_EQ(product->parentNode(), nullptr);

    auto parent = std::make_unique<ContragentGroup>();
    auto child = std::make_unique<Contragent>();
    parent->setChild(child.get());
    child.reset();
    EXPECT_TRUE(parent->children().isEmpty());
}

TEST(IdIndex, FindsTheFirstRecordOfAnIdWhetherTheIdsAscendOrNot)
{
    KeptRecords<ContragentModel> nodes;
    struct Case
    {
        QList<qint64> ids;
        qint64 wanted;
        int expected; // position in the list, -1: none
    };
    const QList<Case> cases = {
        {{1, 2, 2, 5}, 2, 1}, {{1, 2, 2, 5}, 5, 3}, {{1, 2, 2, 5}, 3, -1}, {{1, 2, 2, 5}, 9, -1},
        {{5, 2, 9, 2}, 2, 1}, {{5, 2, 9, 2}, 9, 2}, {{5, 2, 9, 2}, 3, -1}, {{}, 1, -1},
    };
    for (const Case &c : cases) {
        QList<ContragentModel *> list;
        for (qint64 id : c.ids)
            list << nodes.make<ContragentGroup>("G", id);
        const IdIndex<ContragentModel> index(list);
        EXPECT_EQ(index.value(c.wanted), c.expected < 0 ? nullptr : list[c.expected])
            << "case wanting " << c.wanted << " among " << c.ids.size();
    }
}

// Lists set by hand may hold a node twice, in two parents or under itself: a deleted node
// leaves all of them, and a deleted parent leaves no trace in its children.
TEST(TreeLinks, ADeletedNodeLeavesEveryListThatHeldIt)
{
    auto first = std::make_unique<ContragentGroup>();
    auto second = std::make_unique<ContragentGroup>();
    auto child = std::make_unique<Contragent>();
    auto other = std::make_unique<Contragent>();
    first->setChildren({child.get(), other.get(), child.get()});
    second->setChild(child.get());
    child->setChild(child.get());
    child.reset();
    EXPECT_EQ(first->children(), QList<ContragentModel *>({other.get()}));
    EXPECT_TRUE(second->children().isEmpty());

    first->setChildren({other.get()});
    second->setChildren({other.get()});
    first.reset();
    EXPECT_EQ(second->children(), QList<ContragentModel *>({other.get()}));
    EXPECT_TRUE(second->removeChild(other.get()));
    other.reset();
    EXPECT_TRUE(second->children().isEmpty());
}
