#include "TaggedPopUpButton.h"

#include <gtest/gtest.h>

namespace {

class Record : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 warehouseID MEMBER warehouseID)

public:
    qint64 warehouseID = 0;
};

QList<TaggedPopUpButton::Entry> warehouses()
{
    return {{QStringLiteral("Main"), 3}, {QStringLiteral("Main"), 8}, {QStringLiteral("Closed"), 9, false}};
}

TEST(TaggedPopUpButton, OneEntryPerRecordEvenWithRepeatedNames)
{
    TaggedPopUpButton button;
    button.setEntries(warehouses());
    EXPECT_EQ(button.count(), 3);
    EXPECT_EQ(button.tagAt(1), 8);
    button.selectTag(8);
    EXPECT_EQ(button.currentIndex(), 1);
    EXPECT_FALSE(button.isEntryEnabled(2));
    button.setEntryEnabled(2, true);
    EXPECT_TRUE(button.isEntryEnabled(2));
}

TEST(TaggedPopUpButton, NoSelectionReadsAsZero)
{
    TaggedPopUpButton button;
    EXPECT_EQ(button.selectedTag(), 0);
    button.addEntry(QStringLiteral("Main"), 3);
    EXPECT_EQ(button.currentIndex(), -1);
    EXPECT_EQ(button.selectedTag(), 0);
    button.selectTag(42);
    EXPECT_EQ(button.selectedTag(), 0);
}

TEST(TaggedPopUpButton, RefillKeepsTheSelectedTag)
{
    TaggedPopUpButton button;
    button.setEntries(warehouses());
    button.selectTag(8);
    button.setEntries({{QStringLiteral("Annex"), 1}, {QStringLiteral("Main"), 8}});
    EXPECT_EQ(button.selectedTag(), 8);
    EXPECT_EQ(button.currentIndex(), 1);
    button.setEntries({{QStringLiteral("Annex"), 1}});
    EXPECT_EQ(button.selectedTag(), 0);
}

TEST(TaggedPopUpButton, OnlyTheUsersChoiceWritesIntoTheRecord)
{
    Record record;
    TaggedPopUpButton button;
    button.bindToRecord(&record, "warehouseID");
    button.setEntries(warehouses());
    button.selectTag(3);
    button.setEntries(warehouses());
    EXPECT_EQ(record.warehouseID, 0);
    qint64 heard = -1;
    QObject::connect(&button, &TaggedPopUpButton::tagActivated, [&](qint64 tag) { heard = tag; });
    emit button.activated(1);
    EXPECT_EQ(record.warehouseID, 8);
    EXPECT_EQ(heard, 8);
}

TEST(TaggedPopUpButton, UnknownKeyIsNeverAddedToTheRecord)
{
    Record record;
    TaggedPopUpButton button;
    button.bindToRecord(&record, "noSuchKey");
    button.addEntry(QStringLiteral("Main"), 3);
    emit button.activated(0);
    EXPECT_FALSE(record.property("noSuchKey").isValid());
}

} // namespace

#include "TaggedPopUpButtonTest.moc"
