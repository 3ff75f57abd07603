#include <CatalogAddButton.h>
#include <CatalogController.h>
#include <Contragent.h>
#include <ContragentGroup.h>
#include <DefaultMarks.h>
#include <EmployeeChoices.h>
#include <Manager.h>
#include <NestedAdd.h>
#include <NotificationCenter.h>
#include <ParentPopUpEditor.h>
#include <ScriptedAlertPresenter.h>
#include <ScriptedShell.h>
#include <SeededProject.h>
#include <Stock.h>
#include <StoredRecord.h>
#include <TaggedPopUpButton.h>

#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The rules a catalog write keeps, on a project of its own.
class CatalogRules : public SeededProject
{
protected:
    qint64 storeContragent(const QString &name, double balance)
    {
        Contragent contragent;
        contragent.setName(name);
        contragent.setBalance(balance);
        return stored(m_connector, contragent);
    }
    void setStoredBalance(qint64 id, double balance)
    {
        std::unique_ptr<Contragent> contragent = m_connector.get<Contragent>(id);
        contragent->setBalance(balance);
        ASSERT_EQ(m_connector.update(*contragent), 1);
    }
    double storedBalance(qint64 id) { return m_connector.get<Contragent>(id)->balance(); }
    int groupCount() { return int(m_connector.freeSQL<ContragentGroup>().size()); }

    ScriptedShell m_shell{m_connector};
    ScriptedAlertPresenter m_alerts;
    CatalogController m_controller;
};

} // namespace

TEST_F(CatalogRules, WhatPostingOwnsGoesBackAsStoredUnlessUnlocked)
{
    const qint64 acme = storeContragent("Acme", 50);
    // The editor read the record, then a posting changed the balance.
    std::unique_ptr<Contragent> edited = m_connector.get<Contragent>(acme);
    setStoredBalance(acme, 70);
    edited->setName("Acme Ltd");
    edited->setBalance(99);

    CatalogController::Write locked;
    locked.postingOwned = "innerBalance";
    ASSERT_TRUE(m_controller.writeRecord(*edited, locked));
    EXPECT_EQ(storedBalance(acme), 70.0);
    EXPECT_EQ(edited->balance(), 70.0) << "the record shows what is stored";
    EXPECT_EQ(m_connector.get<Contragent>(acme)->name(), "Acme Ltd");

    // Unlocked through "Proceed": the typed balance is written.
    edited->setBalance(99);
    ASSERT_TRUE(m_controller.writeRecord(*edited, CatalogController::Write()));
    EXPECT_EQ(storedBalance(acme), 99.0);

    // A new record has nothing stored to keep.
    Contragent fresh;
    fresh.setName("New");
    fresh.setBalance(12);
    ASSERT_TRUE(m_controller.writeRecord(fresh, locked));
    EXPECT_EQ(storedBalance(fresh.id()), 12.0);
    EXPECT_TRUE(m_alerts.shown().isEmpty());
}

// Counterparties and warehouses offer the employees in name order and own copies of them.
TEST_F(CatalogRules, EmployeeChoicesAreInNameOrderAndHandedOutAsCopies)
{
    QList<qint64> ids;
    for (const char *name : {"Zed", "ann", "Bob"}) {
        Manager manager;
        manager.setName(name);
        ids.append(stored(m_connector, manager));
    }
    EmployeeChoices choices;
    choices.read(m_connector);
    QStringList names;
    for (const Manager *manager : choices.list())
        names.append(manager->name());
    EXPECT_EQ(names, (QStringList{"Bob", "Zed", "ann"}));

    std::unique_ptr<Manager> bob = choices.copyOf(ids.at(2));
    EXPECT_EQ(bob->name(), "Bob");
    EXPECT_FALSE(choices.list().contains(bob.get()));
    EXPECT_EQ(choices.copyOf(999)->id(), 0);
    EXPECT_EQ(choices.nameOf(ids.at(0)), "Zed");
    EXPECT_EQ(choices.nameOf(999), QString());

    Contragent linked;
    linked.setManagerID(ids.at(1));
    Contragent without;
    const Manager *placeholder = without.manager();
    choices.relink<Contragent>(QList<Contragent *>{&linked, &without});
    EXPECT_EQ(linked.manager()->name(), "ann");
    EXPECT_FALSE(choices.list().contains(linked.manager()));
    EXPECT_EQ(without.manager(), placeholder);
}

TEST_F(CatalogRules, ARefusedWriteLeavesNothingAndReloadsOnce)
{
    const qint64 acme = storeContragent("Acme", 50);
    std::unique_ptr<Contragent> edited = m_connector.get<Contragent>(acme);
    edited->setName("Acme Ltd");
    int reloads = 0;
    bool notified = false;
    CatalogController::Write write;
    write.postingOwned = "innerBalance";
    // Work done inside the transaction before the refusal goes with it.
    write.beforeWrite = [this](QObject &) {
        ContragentGroup group;
        group.setName("Inside");
        return m_connector.insert(group) == 1;
    };
    write.stored = [&](QObject &, bool) { notified = true; };
    write.reloadAfterRollback = [&] { ++reloads; };
    m_connector.refuse = [](const QObject &record) { return qobject_cast<const Contragent *>(&record); };

    EXPECT_FALSE(m_controller.writeRecord(*edited, write));
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(notified);
    EXPECT_EQ(groupCount(), 0);
    EXPECT_EQ(m_connector.get<Contragent>(acme)->name(), "Acme");
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().front().request.messageText, "The changes were not stored.");

    // A record deleted elsewhere has no stored value to keep: refused before anything is written.
    m_connector.refuse = nullptr;
    ASSERT_EQ(m_connector.deleteRecord(*m_connector.get<Contragent>(acme)), 1);
    EXPECT_FALSE(m_controller.writeRecord(*edited, write));
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(groupCount(), 0);
    EXPECT_TRUE(m_connector.freeSQL<Contragent>().empty());
}

namespace {

// Three warehouses on screen: "A" the default, "B", "C" hidden.
class DefaultMarksTest : public CatalogRules
{
protected:
    void SetUp() override
    {
        CatalogRules::SetUp();
        for (const char *name : {"A", "B", "C"}) {
            auto stock = std::make_unique<Stock>();
            stock->setName(QString::fromUtf8(name));
            stock->setIsDefault(stock->name() == "A");
            stock->setIsHidden(stock->name() == "C");
            stored(m_connector, *stock);
            m_stocks.push_back(std::move(stock));
            m_list.append(m_stocks.back().get());
        }
    }
    // "default/hidden" of every warehouse, on screen or as stored.
    QStringList flags(bool asStored)
    {
        QStringList result;
        for (Stock *shown : std::as_const(m_list)) {
            std::unique_ptr<Stock> read = asStored ? m_connector.get<Stock>(shown->id()) : nullptr;
            const Stock &stock = read ? *read : *shown;
            result
                << QStringLiteral("%1 %2/%3").arg(stock.name()).arg(stock.isDefault()).arg(stock.isHidden());
        }
        return result;
    }
    Stock &stock(int index) { return *m_list.at(index); }

    std::vector<std::unique_ptr<Stock>> m_stocks;
    QList<Stock *> m_list;
};

const QStringList asSeeded{"A 1/0", "B 0/0", "C 0/1"};

} // namespace

TEST_F(DefaultMarksTest, MarkingTheDefaultClearsTheOthersAndShowsIt)
{
    DefaultMarks marks(m_connector);
    ASSERT_TRUE(marks.setDefault(m_list, stock(2), true));
    EXPECT_EQ(flags(false), (QStringList{"A 0/0", "B 0/0", "C 1/0"}));
    EXPECT_EQ(flags(true), flags(false));

    ASSERT_TRUE(marks.setHidden(stock(2), true));
    EXPECT_EQ(flags(true), (QStringList{"A 0/0", "B 0/0", "C 0/1"})) << "a hidden one is never the default";

    ASSERT_TRUE(marks.setDefault(m_list, stock(1), true));
    ASSERT_TRUE(marks.setDefault(m_list, stock(1), false));
    EXPECT_EQ(flags(true), (QStringList{"A 0/0", "B 0/0", "C 0/1"}));
}

TEST_F(DefaultMarksTest, AnyRefusedWriteStoresNothingAndPutsEveryMarkBack)
{
    struct Case
    {
        const char *refused;
        std::function<bool(DefaultMarks &)> edit;
    };
    const std::vector<Case> cases{
        {"A", [this](DefaultMarks &m) { return m.setDefault(m_list, stock(2), true); }}, // a cleared one
        {"C", [this](DefaultMarks &m) { return m.setDefault(m_list, stock(2), true); }}, // the marked one
        {"A", [this](DefaultMarks &m) { return m.setHidden(stock(0), true); }},
        {"A", [this](DefaultMarks &m) { return m.setDefault(m_list, stock(0), false); }},
    };
    for (const Case &refusal : cases) {
        const QString refused = QString::fromUtf8(refusal.refused);
        m_connector.refuse = [refused](const QObject &record) {
            return record.property("name").toString() == refused;
        };
        DefaultMarks marks(m_connector);
        EXPECT_FALSE(refusal.edit(marks)) << refusal.refused;
        EXPECT_EQ(flags(false), asSeeded) << refusal.refused;
        EXPECT_EQ(flags(true), asSeeded) << refusal.refused;
    }
}

// A mark on a record deleted elsewhere is refused in those words, not as a file that cannot be
// written, and every mark goes back.
TEST_F(DefaultMarksTest, AMarkOnARecordDeletedElsewhereSaysSo)
{
    Stock gone;
    gone.setId(stock(1).id());
    ASSERT_EQ(m_connector.deleteRecord(gone), 1);
    DefaultMarks marks(m_connector);
    EXPECT_FALSE(marks.setDefault(m_list, stock(1), true));
    EXPECT_EQ(marks.refusal(), StoredRecord::deletedText());
    EXPECT_EQ(flags(false), asSeeded);
    EXPECT_FALSE(marks.setHidden(stock(1), true));
    EXPECT_EQ(marks.refusal(), StoredRecord::deletedText());
    EXPECT_EQ(flags(false), asSeeded);
}

TEST_F(DefaultMarksTest, TheCatalogsOwnWriteStoresEachRecord)
{
    QStringList written;
    DefaultMarks marks(m_connector, [&](QObject &record) {
        written << record.property("name").toString();
        return m_connector.update(record) == 1;
    });
    ASSERT_TRUE(marks.setDefault(m_list, stock(1), true));
    EXPECT_EQ(written, (QStringList{"B", "A", "C"}));
    EXPECT_EQ(flags(true), (QStringList{"A 0/0", "B 1/0", "C 0/1"}));
}

namespace {

std::unique_ptr<ContragentGroup> group(const char *name, qint64 id, qint64 parentID = 0)
{
    auto made = std::make_unique<ContragentGroup>();
    made->setName(QString::fromUtf8(name));
    made->setId(id);
    made->setParentID(parentID);
    return made;
}

} // namespace

TEST(ParentPopUpEditor, AStoredNestedRecordIsChosenInTheOuterPopUpAndNothingElse)
{
    QWidget page;
    ParentPopUpEditor editor(&page, "Group:", "-----");
    const std::unique_ptr<ContragentGroup> food = group("Food", 1);
    const std::unique_ptr<ContragentGroup> fruit = group("Fruit", 2, 1);
    editor.setParents(QList<ContragentGroup *>{food.get(), fruit.get()});
    EXPECT_EQ(editor.parentSelect()->itemText(0), "-----");

    TaggedPopUpButton outer;
    outer.setEntries({{"", 0, true}, {"Food", 1, true}, {"Fruit", 2, true}, {"Nuts", 3, true}});
    outer.selectTag(1);

    // Refused: the edit stays open, still nested, and the outer choice stays.
    editor.openNested(group("Nuts", 0), "Add", &page, &outer);
    EXPECT_TRUE(editor.isNested());
    editor.finishWrite(false);
    EXPECT_TRUE(editor.isOpen());
    EXPECT_TRUE(editor.isNested());
    EXPECT_EQ(outer.selectedTag(), 1);
    editor.cancelButton()->click();
    EXPECT_FALSE(editor.isOpen());

    // Cancelled: no longer nested, so a later write from the page chooses nothing.
    editor.openNested(group("Nuts", 0), "Add", &page, &outer);
    editor.cancelButton()->click();
    EXPECT_FALSE(editor.isNested());
    editor.openFor(group("Nuts", 0), "Add", &page);
    editor.record()->setProperty("id", 3);
    editor.finishWrite(true);
    EXPECT_EQ(outer.selectedTag(), 1);

    // Stored: chosen by the id the write gave it.
    editor.openNested(group("Nuts", 0), "Add", &page, &outer);
    editor.okButton()->click();
    editor.record()->setProperty("id", 3);
    editor.finishWrite(true);
    EXPECT_EQ(outer.selectedTag(), 3);
}

TEST(ParentPopUpEditor, AnEditedRecordCannotHangBelowItselfUntilTheEditorCloses)
{
    QWidget page;
    ParentPopUpEditor editor(&page, "Group:");
    const std::unique_ptr<ContragentGroup> food = group("Food", 1);
    const std::unique_ptr<ContragentGroup> fruit = group("Fruit", 2, 1);
    const std::unique_ptr<ContragentGroup> tools = group("Tools", 3);
    editor.setParents(QList<ContragentGroup *>{food.get(), fruit.get(), tools.get()});
    TaggedPopUpButton &parents = *editor.parentSelect();

    editor.openBranchForRow(group("Food", 1), "Edit", &page, QRect(0, 0, 10, 10), {1, 2});
    EXPECT_EQ(parents.selectedTag(), 0);
    QList<bool> enabled;
    for (int index = 0; index < parents.count(); ++index)
        enabled << parents.isEntryEnabled(index);
    EXPECT_EQ(enabled, (QList<bool>{true, false, false, true}));
    parents.selectTag(3);
    editor.okButton()->click();
    EXPECT_EQ(editor.record()->property("parentID").toLongLong(), 3);
    editor.finishWrite(true);
    for (int index = 0; index < parents.count(); ++index)
        EXPECT_TRUE(parents.isEntryEnabled(index)) << index;
}

TEST(CatalogAddButton, APressOpensTheMenuUnderTheButtonAndAChoiceRunsOnce)
{
    QWidget page;
    page.resize(200, 100);
    CatalogAddButton button("+", &page);
    button.move(10, 10);
    QStringList chosen;
    button.addChoice("Add New Member", [&] { chosen << "member"; });
    button.addChoice("Add New Group", [&] { chosen << "group"; });
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    QTest::mouseClick(&button, Qt::LeftButton);
    QMenu *menu = button.contextMenu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->geometry().top(), button.mapToGlobal(QPoint(0, button.height())).y());
    EXPECT_TRUE(button.isDown());
    EXPECT_TRUE(chosen.isEmpty()) << "the press itself chooses nothing";
    menu->actions().at(1)->trigger();
    menu->hide();
    EXPECT_EQ(chosen, QStringList{"group"});
    EXPECT_FALSE(button.isDown());

    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    EXPECT_EQ(chosen, QStringList{"group"});
}

TEST(NestedAdd, TheAnnouncedRecordIsChosenOnceByIdElseByName)
{
    NotificationCenter center;
    NestedAdd add(center, "Cancelled");
    QPushButton button;
    add.setButton(&button);
    EXPECT_TRUE(button.isHidden()) << "no adder, no button";
    QStringList opened;
    add.setAdder([&](QWidget *) { opened << (add.isWaiting() ? "waiting" : "not waiting"); });
    EXPECT_FALSE(button.isHidden());

    TaggedPopUpButton popUp;
    popUp.setEntries({{"", 0, true}, {"Ann", 1, true}, {"Bob", 2, true}, {"Bob", 3, true}});
    QObject named;
    named.setProperty("name", "Ann");
    struct Case
    {
        const char *what;
        Notification announced;
        qint64 chosen;
    };
    const std::vector<Case> cases{
        {"by name", {"Changed", nullptr, {{"name", "Bob"}}}, 2},
        {"by id where names repeat", {"Changed", nullptr, {{"name", "Bob"}, {"id", 3}}}, 3},
        {"by the object's name", {"Changed", &named, {}}, 1},
    };
    for (const Case &announcement : cases) {
        popUp.selectTag(0);
        add.open(&button);
        add.chooseAnnounced(Notification{"Changed", nullptr, {}}, popUp);
        EXPECT_TRUE(add.isWaiting()) << announcement.what << ": a change that names nothing";
        add.chooseAnnounced(announcement.announced, popUp);
        EXPECT_EQ(popUp.selectedTag(), announcement.chosen) << announcement.what;
        EXPECT_FALSE(add.isWaiting()) << announcement.what;
        add.chooseAnnounced(Notification{"Changed", nullptr, {{"name", "Ann"}}}, popUp);
        EXPECT_EQ(popUp.selectedTag(), announcement.chosen) << announcement.what << ": only once";
    }
    EXPECT_EQ(opened, QStringList(3, "waiting")) << "an adder may store and announce at once";

    add.open(&button);
    center.post("Cancelled");
    EXPECT_FALSE(add.isWaiting());
}
