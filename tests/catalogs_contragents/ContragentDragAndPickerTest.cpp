#include "ContragentProject.h"

#include <CatalogOutline.h>
#include <Contragent.h>
#include <ContragentGroup.h>
#include <ContragentSelectProtocol.h>
#include <ContragentSelectView.h>
#include <ContragentView.h>
#include <ContragentViewController.h>
#include <Popover.h>
#include <RecordTreeItemModel.h>

#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace {

// Drops the text on a row of the outline (or, with no node, below the last row) as a user would.
void dropOnto(CatalogOutline *outline, const QString &text, const QModelIndex &row)
{
    QMimeData data;
    data.setText(text);
    const QPoint at =
        row.isValid() ? outline->visualRect(row).center() : QPoint(10, outline->viewport()->height() - 5);
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(outline->viewport(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(outline->viewport(), &move);
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(outline->viewport(), &drop);
}

} // namespace

TEST_F(ContragentProject, DropsFollowTheRulesAndStoreTheMovedNodeAlone)
{
    const qint64 group = addGroup(QStringLiteral("Group"));
    const qint64 inner = addGroup(QStringLiteral("Inner"), group);
    const qint64 acme = addContragent(QStringLiteral("Acme"), group);
    const qint64 beta = addContragent(QStringLiteral("Beta"));
    const qint64 sub = addContragent(QStringLiteral("Sub"), 0, beta);
    m_controller->prepareContragents();
    ContragentView *view = m_view;
    auto can = [&](const QString &text, const char *target) {
        return view->canDrop(text, target ? node(QString::fromLatin1(target)) : nullptr);
    };
    const QString groupText = QStringLiteral("ContragentGroup_%1").arg(group);
    const QString innerText = QStringLiteral("ContragentGroup_%1").arg(inner);
    const QString acmeText = QStringLiteral("Contragent_%1").arg(acme);
    EXPECT_FALSE(can(groupText, "Beta"));
    EXPECT_FALSE(can(groupText, "Group"));
    EXPECT_FALSE(can(groupText, "Inner"));
    EXPECT_TRUE(can(innerText, nullptr));
    EXPECT_TRUE(can(acmeText, "Sub"));
    EXPECT_FALSE(can(QStringLiteral("some text from elsewhere"), nullptr));
    EXPECT_FALSE(can(QStringLiteral("Contragent_999"), "Group"));

    m_view->show();
    CatalogOutline *outline = m_view->outlineView();
    outline->expandAll();
    // Onto a sub-counterparty: three counterparty levels; the group is left.
    dropOnto(outline, acmeText, view->model()->indexOf(node(QStringLiteral("Sub"))));
    EXPECT_EQ(stored<Contragent>(acme)->parentID(), 0);
    EXPECT_EQ(stored<Contragent>(acme)->parentContragentID(), sub);
    EXPECT_EQ(outlineRows(), (QStringList{"Beta", "  Sub", "    Acme", "Group", "  Inner"}));
    EXPECT_EQ(m_notifications.size(), 1);
    // Back into a group: the parent counterparty is cleared.
    outline->expandAll();
    dropOnto(outline, acmeText, view->model()->indexOf(node(QStringLiteral("Inner"))));
    EXPECT_EQ(stored<Contragent>(acme)->parentID(), inner);
    EXPECT_EQ(stored<Contragent>(acme)->parentContragentID(), 0);
    // Refused drops move nothing.
    outline->expandAll();
    dropOnto(outline, groupText, view->model()->indexOf(node(QStringLiteral("Beta"))));
    dropOnto(outline, QStringLiteral("plain text"), QModelIndex());
    EXPECT_EQ(outlineRows(), (QStringList{"Beta", "  Sub", "Group", "  Inner", "    Acme"}));
    EXPECT_EQ(m_notifications.size(), 2);
    // To the top level: last until the next load puts it in name order.
    dropOnto(outline, QStringLiteral("Contragent_%1").arg(sub), QModelIndex());
    EXPECT_EQ(outlineRows(), (QStringList{"Beta", "Group", "  Inner", "    Acme", "Sub"}));
    EXPECT_EQ(stored<Contragent>(sub)->parentContragentID(), 0);
}

TEST_F(ContragentProject, ARefusedDropSaysSoOnStandardOutputAndShowsWhatIsStored)
{
    const qint64 group = addGroup(QStringLiteral("Group"));
    addContragent(QStringLiteral("Acme"));
    m_controller->prepareContragents();
    m_connector.refuseWrites = true;
    testing::internal::CaptureStdout();
    m_view->drop(QStringLiteral("Contragent_1"), node(QStringLiteral("Group")));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't update data\n");
    EXPECT_EQ(outlineRows(), (QStringList{"Acme", "Group"}));
    EXPECT_EQ(stored<ContragentGroup>(group)->name(), QStringLiteral("Group"));
    EXPECT_TRUE(m_notifications.isEmpty());
}

namespace {

// An opener of both picks: a document editor takes one counterparty, a report a filter.
class Opener : public QObject, public ContragentSelectProtocol, public ContragentIDsReceiver
{
public:
    void setNewContragent(Contragent *contragent) override { picked << contragent->name(); }
    void setContragentTypeIDs(const QList<qint64> &ids) override { groupIDs = ids; }
    void setContragentIDs(const QList<qint64> &ids) override { contragentIDs = ids; }
    void contragentIDsSent() override { caption = CatalogPicker::countCaption(contragentIDs.size()); }

    QStringList picked;
    QList<qint64> groupIDs{-1};
    QList<qint64> contragentIDs{-1};
    QString caption;
};

void doubleClick(CatalogOutline *outline, const QModelIndex &index)
{
    const QPoint centre = outline->visualRect(index).center();
    QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(outline->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

TEST_F(ContragentProject, ThePickerHandsOneCounterpartyOrTheTickedIdsToItsOpener)
{
    const qint64 group = addGroup(QStringLiteral("Group"));
    const qint64 acme = addContragent(QStringLiteral("Acme"), group);
    const qint64 beta = addContragent(QStringLiteral("Beta"), group);
    const qint64 sub = addContragent(QStringLiteral("Sub"), 0, acme);
    QWidget window;
    QPushButton choose(QStringLiteral("Choose"), &window);
    window.show();
    ContragentSelectView picker(&window);
    Opener opener;
    picker.prepareContragents(m_connector);
    picker.setSender(&opener);
    picker.showUnder(&choose, false);
    CatalogOutline *outline = picker.outlineView();
    outline->expandAll();
    RecordTreeItemModel *model = picker.treeModel();
    auto indexOf = [&](const char *name) {
        for (QObject *record : picker.all()) {
            if (record->property("name").toString() == QLatin1String(name))
                return model->indexOf(record, 1);
        }
        return QModelIndex();
    };
    doubleClick(outline, indexOf("Group"));
    EXPECT_TRUE(opener.picked.isEmpty());
    EXPECT_TRUE(picker.selectPopover()->isVisible());
    // A counterparty with sub-counterparties is still picked.
    doubleClick(outline, indexOf("Acme"));
    EXPECT_EQ(opener.picked, QStringList{"Acme"});
    EXPECT_FALSE(picker.selectPopover()->isVisible());

    picker.showUnder(&choose, true);
    outline->expandAll();
    EXPECT_TRUE(picker.contragentIDs().isEmpty());
    model->setData(indexOf("Group").siblingAtColumn(0), Qt::Unchecked, Qt::CheckStateRole);
    // The group clears its direct counterparties, not their sub-counterparties.
    EXPECT_EQ(picker.contragentIDs(), QList<qint64>{sub});
    EXPECT_TRUE(picker.contragentTypeIDs().isEmpty());
    model->setData(indexOf("Beta").siblingAtColumn(0), Qt::Checked, Qt::CheckStateRole);
    picker.okButton()->click();
    EXPECT_EQ(opener.groupIDs, QList<qint64>{});
    EXPECT_EQ(opener.contragentIDs, (QList<qint64>{beta, sub}));
    EXPECT_EQ(opener.caption, QStringLiteral("2 selected"));
    EXPECT_FALSE(picker.selectPopover()->isVisible());

    // A reload keeps the marks by id; a counterparty added since comes unticked.
    addContragent(QStringLiteral("New"));
    picker.prepareContragents(m_connector);
    QStringList ticked;
    for (QObject *record : picker.all()) {
        if (record->property("selected").toBool())
            ticked << record->property("name").toString();
    }
    EXPECT_EQ(ticked, (QStringList{"Beta", "Sub"}));
    picker.clearContragentIDs();
    EXPECT_TRUE(picker.contragentIDs().isEmpty());
    EXPECT_EQ(indexOf("New").siblingAtColumn(0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    Q_UNUSED(group)
}
