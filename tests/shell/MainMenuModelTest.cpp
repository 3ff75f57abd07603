#include <MainMenuItem.h>
#include <MainMenuModel.h>

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<MainMenuItem> head(DocType kind, const char *title, std::initializer_list<DocType> sections)
{
    auto item = std::make_unique<MainMenuItem>(kind, QString::fromLatin1(title), QStringLiteral("header"),
                                               std::optional<QString>(QStringLiteral("money")));
    for (DocType section : sections)
        item->insertChildren(std::make_unique<MainMenuItem>(section, section.name(), QStringLiteral("item"),
                                                            std::optional<QString>(QStringLiteral("money"))));
    return item;
}

} // namespace

TEST(MainMenuModel, PassesTheModelTesterThroughResets)
{
    MainMenuModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<std::unique_ptr<MainMenuItem>> items;
    items.push_back(
        head(DocType::Money, "Money", {DocType::MoneyFromContragent, DocType::MoneyToContragent}));
    items.push_back(head(DocType::Catalogs, "Catalogs", {}));
    model.setSourceListItems(std::move(items));
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex money = model.index(0, 0);
    ASSERT_EQ(model.rowCount(money), 2);
    const QModelIndex outcome = model.index(1, 0, money);
    EXPECT_EQ(model.parent(outcome), money);
    EXPECT_EQ(model.indexOf(model.itemAt(outcome)), outcome);
    EXPECT_EQ(model.rowCount(model.index(1, 0)), 0);
    model.setSourceListItems({});
    EXPECT_EQ(model.rowCount(), 0);
}
