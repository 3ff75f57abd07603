#include "ContragentProject.h"

#include <Contragent.h>
#include <ContragentGroup.h>
#include <ContragentView.h>
#include <ContragentViewController.h>
#include <OtherProcess.h>
#include <RecordTreeItemModel.h>
#include <StoredRecord.h>

#include <functional>
#include <optional>

namespace {

// The page has read a counterparty; another process of the program then changes or deletes its
// row before the user ticks its hidden box or drags it elsewhere.
class ContragentInPlace : public ContragentProject
{
protected:
    struct Change
    {
        const char *name;
        std::function<void(qint64 id)> make;
        std::function<void(const Contragent &stored)> check;
    };

    void SetUp() override
    {
        ContragentProject::SetUp();
        m_group = addGroup(QStringLiteral("Group"));
        m_beta = addContragent(QStringLiteral("Beta"));
        m_other.emplace(m_path);
        ASSERT_TRUE(m_other->isOpen());
    }
    QList<Change> changes()
    {
        return {
            {"hidden tick",
             [this](qint64 id) {
                 const QModelIndex cell = m_view->model()->indexOf(acme(id), 3);
                 m_view->model()->setData(cell, Qt::Checked, Qt::CheckStateRole);
             },
             [](const Contragent &stored) { EXPECT_TRUE(stored.isHidden()); }},
            {"dropped into a group",
             [this](qint64 id) {
                 m_view->drop(acme(id)->getIdentifierForDragging(), node(QStringLiteral("Group")));
             },
             [this](const Contragent &stored) {
                 EXPECT_EQ(stored.parentID(), m_group);
                 EXPECT_EQ(stored.parentContragentID(), 0);
             }},
            {"dropped under a counterparty",
             [this](qint64 id) {
                 m_view->drop(acme(id)->getIdentifierForDragging(), node(QStringLiteral("Beta")));
             },
             [this](const Contragent &stored) {
                 EXPECT_EQ(stored.parentID(), 0);
                 EXPECT_EQ(stored.parentContragentID(), m_beta);
             }},
        };
    }
    // A new counterparty in the group, balance 100 and no phone, as the page has read it; the
    // other process then does what it does to it.
    qint64 readAcmeThen(const std::function<bool(OtherProcess &, qint64 id)> &elsewhere)
    {
        const qint64 id = addContragent(QStringLiteral("Acme"), m_group, 0, 100);
        m_controller->prepareContragents();
        EXPECT_TRUE(elsewhere(*m_other, id));
        return id;
    }
    ContragentModel *acme(qint64 id) const
    {
        return m_controller->getItemWithIdentifier(QStringLiteral("Contragent_%1").arg(id));
    }

    qint64 m_group = 0;
    qint64 m_beta = 0;
    std::optional<OtherProcess> m_other;
};

} // namespace

// Another process posts (balance 250) and stores a phone after the page read the row: the tick
// or the drop stores what it changes and leaves the rest as stored, with nothing to say.
TEST_F(ContragentInPlace, AnInPlaceChangeWritesWhatItChangesAndKeepsWhatIsStored)
{
    for (const Change &change : changes()) {
        SCOPED_TRACE(change.name);
        const qint64 id = readAcmeThen([](OtherProcess &other, qint64 stored) {
            return other.change<Contragent>(stored, [](Contragent &elsewhere) {
                elsewhere.setBalance(250);
                elsewhere.setPhone(QStringLiteral("555"));
            });
        });
        const qsizetype notifications = m_notifications.size();

        change.make(id);

        const std::unique_ptr<Contragent> stored = this->stored<Contragent>(id);
        ASSERT_TRUE(stored);
        change.check(*stored);
        EXPECT_EQ(stored->balance(), 250.0);
        EXPECT_EQ(stored->phone(), QStringLiteral("555"));
        EXPECT_EQ(stored->name(), QStringLiteral("Acme"));
        EXPECT_EQ(m_notifications.size(), notifications + 1);
    }
    EXPECT_TRUE(m_alerts.shown().isEmpty());
}

// A counterparty deleted elsewhere is not written back: the change is refused in words and the
// page shows what is stored.
TEST_F(ContragentInPlace, ACounterpartyDeletedElsewhereIsRefusedInWords)
{
    for (const Change &change : changes()) {
        SCOPED_TRACE(change.name);
        const qint64 id =
            readAcmeThen([](OtherProcess &other, qint64 stored) { return other.remove<Contragent>(stored); });
        const qsizetype alerts = m_alerts.shown().size();

        change.make(id);

        EXPECT_FALSE(stored<Contragent>(id));
        EXPECT_EQ(countOf<Contragent>(), 1);
        ASSERT_EQ(m_alerts.shown().size(), alerts + 1);
        EXPECT_EQ(m_alerts.shown().last().request.messageText, "The changes were not stored.");
        EXPECT_EQ(m_alerts.shown().last().request.informativeText, StoredRecord::deletedText());
        EXPECT_FALSE(acme(id)) << "the page has read the catalog again";
        EXPECT_TRUE(m_notifications.isEmpty());
    }
}

// The group or the parent counterparty a drop names was deleted elsewhere after the page read
// it: storing the link would leave the counterparty in no tree, so the drop is refused in words,
// nothing is stored and the page shows the counterparty where it is stored.
TEST_F(ContragentInPlace, ADropOntoAGroupOrParentDeletedElsewhereIsRefusedInWords)
{
    struct Route
    {
        const char *name;
        std::function<qint64()> addTarget;
        std::function<bool(OtherProcess &, qint64)> remove;
        const char *words;
    };
    const Route routes[] = {
        {"onto a group", [this] { return addGroup(QStringLiteral("Target")); },
         [](OtherProcess &other, qint64 id) { return other.remove<ContragentGroup>(id); },
         "The group has been deleted in another window or program."},
        {"onto a counterparty", [this] { return addContragent(QStringLiteral("Target")); },
         [](OtherProcess &other, qint64 id) { return other.remove<Contragent>(id); },
         "The counterparty has been deleted in another window or program."},
    };
    for (const Route &route : routes) {
        SCOPED_TRACE(route.name);
        const qint64 target = route.addTarget();
        const qint64 id =
            readAcmeThen([&](OtherProcess &other, qint64) { return route.remove(other, target); });
        const qsizetype alerts = m_alerts.shown().size();

        m_view->drop(acme(id)->getIdentifierForDragging(), node(QStringLiteral("Target")));

        const std::unique_ptr<Contragent> stored = this->stored<Contragent>(id);
        EXPECT_EQ(stored->parentID(), m_group);
        EXPECT_EQ(stored->parentContragentID(), 0);
        ASSERT_EQ(m_alerts.shown().size(), alerts + 1);
        EXPECT_EQ(m_alerts.shown().last().request.messageText, "The changes were not stored.");
        EXPECT_EQ(m_alerts.shown().last().request.informativeText, route.words);
        EXPECT_FALSE(node(QStringLiteral("Target"))) << "the page has read the catalog again";
        ASSERT_TRUE(acme(id));
        EXPECT_EQ(acme(id)->parentNode(), node(QStringLiteral("Group")));
        EXPECT_TRUE(m_notifications.isEmpty());
    }
}
