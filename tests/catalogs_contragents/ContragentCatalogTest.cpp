#include "ContragentProject.h"
#include "TestFiles.h"

#include <CatalogOutline.h>
#include <Constants.h>
#include <Contragent.h>
#include <ContragentEditor.h>
#include <ContragentGroup.h>
#include <ContragentGroupEditor.h>
#include <ContragentSections.h>
#include <ContragentView.h>
#include <ContragentViewController.h>
#include <NotificationCenter.h>
#include <RecordTreeItemModel.h>
#include <ScriptedFilePanel.h>
#include <SectionRegistry.h>
#include <TaggedPopUpButton.h>
#include <TestEnvironment.h>

#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

QStringList titlesOf(const TaggedPopUpButton &popUp)
{
    QStringList titles;
    for (int i = 0; i < popUp.count(); ++i)
        titles << popUp.itemText(i);
    return titles;
}

} // namespace

TEST_F(ContragentProject, LoadsGroupsCounterpartiesAndSubCounterpartiesInNameOrder)
{
    const qint64 buyers = addGroup(QStringLiteral("buyers"));
    const qint64 inner = addGroup(QStringLiteral("Inner"), buyers);
    const qint64 acme = addContragent(QStringLiteral("alpha"), buyers);
    addContragent(QStringLiteral("Zeta"));
    addContragent(QStringLiteral("Sub"), 0, acme);
    addContragent(QStringLiteral("SubSub"), 0,
                  m_connector.Connector::freeSQL(Contragent::staticMetaObject).size());
    // A group wins over a parent counterparty; a missing group hides the row.
    addContragent(QStringLiteral("InGroup"), inner, acme);
    addContragent(QStringLiteral("Lost"), 77);
    m_controller->prepareContragents();
    m_controller->prepareContragents();

    EXPECT_EQ(outlineRows(), (QStringList{"Zeta", "buyers", "  Inner", "    InGroup", "  alpha", "    Sub",
                                          "      SubSub"}));
    // The pop-ups are filled when an editor opens.
    QWidget anchor;
    m_controller->addContragent(&anchor);
    EXPECT_EQ(titlesOf(*m_controller->contragentEditor()->groupSelect()),
              (QStringList{"", "Inner", "buyers"}));
    EXPECT_EQ(titlesOf(*m_controller->groupEditor()->groupSelect()), (QStringList{"", "Inner", "buyers"}));
    EXPECT_EQ(titlesOf(*m_controller->contragentEditor()->parentContragentSelect()),
              (QStringList{"", "InGroup", "Lost", "Sub", "SubSub", "Zeta", "alpha"}));
    ContragentModel *lost = node(QStringLiteral("Lost"));
    EXPECT_EQ(m_controller->getItemWithIdentifier(QStringLiteral("Contragent_%1").arg(lost->id())), lost);
    EXPECT_EQ(m_controller->getItemWithIdentifier(QStringLiteral("Contragent_999")), nullptr);
    EXPECT_EQ(m_controller->contragentEditor()->defermentSlider()->maximum(), 45);

    // Group rows: blank employee and balance, a check box; the balance coloured by sign.
    const QModelIndex group = m_view->model()->indexOf(node(QStringLiteral("buyers")));
    EXPECT_EQ(group.siblingAtColumn(2).data().toString(), QString());
    EXPECT_EQ(group.siblingAtColumn(3).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

TEST_F(ContragentProject, BalancesShowInTheProgramsAmountFormAndColours)
{
    addContragent(QStringLiteral("Owes"), 0, 0, -1234.5);
    addContragent(QStringLiteral("Even"));
    addContragent(QStringLiteral("Owed"), 0, 0, 10);
    m_controller->prepareContragents();
    auto balance = [&](const char *name) {
        return m_view->model()->indexOf(node(QString::fromLatin1(name)), 2);
    };
    EXPECT_EQ(balance("Owes").data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(balance("Even").data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(balance("Owed").data(Qt::ForegroundRole).value<QColor>(),
              QColor::fromRgbF(0.121f, 0.212f, 0.607f));
    EXPECT_TRUE(balance("Owes").data().toString().startsWith(QStringLiteral("-1 234")));
}

TEST_F(ContragentProject, ExpandedGroupsStayExpandedWhileTheirParentsAre)
{
    const qint64 a = addGroup(QStringLiteral("A"));
    const qint64 b = addGroup(QStringLiteral("B"), a);
    addContragent(QStringLiteral("c"), b);
    m_controller->prepareContragents();
    CatalogOutline *outline = m_view->outlineView();
    auto expanded = [&](const char *name) {
        return outline->isExpanded(m_view->model()->indexOf(node(QString::fromLatin1(name))));
    };
    outline->expand(m_view->model()->indexOf(node(QStringLiteral("A"))));
    outline->expand(m_view->model()->indexOf(node(QStringLiteral("B"))));
    m_controller->prepareContragents();
    EXPECT_TRUE(expanded("A"));
    EXPECT_TRUE(expanded("B"));
    outline->collapse(m_view->model()->indexOf(node(QStringLiteral("A"))));
    m_controller->prepareContragents();
    EXPECT_FALSE(expanded("A"));
    EXPECT_FALSE(expanded("B"));
}

TEST_F(ContragentProject, AStoreReloadsAndAnnouncesBeforeCommitAndARefusalRollsBackAndReloads)
{
    m_controller->prepareContragents();
    QWidget anchor;
    m_connector.log.clear();
    m_controller->addContragent(&anchor);
    ContragentEditor *editor = m_controller->contragentEditor();
    editor->nameField()->setText(QStringLiteral("Acme"));
    emit editor->nameField()->editingFinished();
    editor->okButton()->click();
    const QStringList stored{"BEGIN",
                             "insert Contragent",
                             "freeSQL ContragentGroup",
                             "freeSQL Contragent",
                             "freeSQL Manager",
                             ContragentChangedNotification,
                             "COMMIT"};
    EXPECT_EQ(m_connector.log, stored);
    EXPECT_EQ(outlineRows(), QStringList{"Acme"});
    EXPECT_FALSE(editor->isOpen());

    m_connector.log.clear();
    m_connector.refuseWrites = true;
    m_controller->addContragentGroup(&anchor);
    ContragentGroupEditor *groupEditor = m_controller->groupEditor();
    groupEditor->nameField()->setText(QStringLiteral("Group"));
    emit groupEditor->nameField()->editingFinished();
    groupEditor->okButton()->click();
    EXPECT_EQ(m_connector.log,
              (QStringList{"BEGIN", "insert ContragentGroup", "ROLLBACK", "freeSQL ContragentGroup",
                           "freeSQL Contragent", "freeSQL Manager"}));
    EXPECT_TRUE(groupEditor->isOpen()) << "the refused edit stays on screen";
    EXPECT_EQ(countOf<ContragentGroup>(), 0);
    EXPECT_EQ(m_notifications.size(), 1);
    // The refusal is said, not only undone.
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().at(0).request.messageText, "The changes were not stored.");
    EXPECT_EQ(m_alerts.shown().at(0).request.informativeText, "The project file cannot be written");

    // A file that cannot be written is named as such.
    m_connector.refuseWrites = false;
    ASSERT_TRUE(m_connector.execService(QStringLiteral("PRAGMA query_only=1")));
    m_controller->addContragentGroup(&anchor);
    groupEditor->nameField()->setText(QStringLiteral("Group"));
    emit groupEditor->nameField()->editingFinished();
    groupEditor->okButton()->click();
    EXPECT_EQ(countOf<ContragentGroup>(), 0);
    ASSERT_EQ(m_alerts.shown().size(), 2);
    EXPECT_EQ(m_alerts.shown().at(1).request.informativeText, "The project file is read-only");
}

TEST_F(ContragentProject, TheHiddenCheckBoxIsStoredAtOnceAndARefusalShowsTheStoredMarkAgain)
{
    const qint64 group = addGroup(QStringLiteral("Group"));
    const qint64 acme = addContragent(QStringLiteral("Acme"), group);
    m_controller->prepareContragents();
    m_view->show();
    CatalogOutline *outline = m_view->outlineView();
    const QModelIndex hidden = m_view->model()->indexOf(node(QStringLiteral("Group")), 3);
    outline->setCurrentIndex(hidden);
    QTest::keyClick(outline, Qt::Key_Space);
    EXPECT_TRUE(stored<ContragentGroup>(group)->isHidden());
    EXPECT_FALSE(stored<Contragent>(acme)->isHidden());
    EXPECT_EQ(m_notifications.size(), 1);
    EXPECT_EQ(outlineRows(), (QStringList{"Group", "  Acme"}));

    m_connector.refuseWrites = true;
    outline->expand(m_view->model()->indexOf(node(QStringLiteral("Group"))));
    outline->setCurrentIndex(m_view->model()->indexOf(node(QStringLiteral("Acme")), 3));
    QTest::keyClick(outline, Qt::Key_Space);
    EXPECT_FALSE(stored<Contragent>(acme)->isHidden());
    EXPECT_FALSE(node(QStringLiteral("Acme"))->isHidden());
    EXPECT_EQ(m_view->model()->indexOf(node(QStringLiteral("Acme")), 3).data(Qt::CheckStateRole).toInt(),
              int(Qt::Unchecked));
    EXPECT_EQ(m_notifications.size(), 1);
    EXPECT_TRUE(m_connector.log.contains(QStringLiteral("ROLLBACK")));
}

TEST_F(ContragentProject, HeaderClicksSortEveryLevelByNameOrTheTopTwoByBalance)
{
    const qint64 group = addGroup(QStringLiteral("G"));
    const qint64 big = addContragent(QStringLiteral("b-big"), group, 0, 50);
    addContragent(QStringLiteral("a-small"), group, 0, 5);
    addContragent(QStringLiteral("z"), 0, big);
    addContragent(QStringLiteral("y"), 0, big);
    addContragent(QStringLiteral("Neg"), 0, 0, -3);
    addContragent(QStringLiteral("Pos"), 0, 0, 3);
    m_controller->prepareContragents();
    m_view->show();
    QHeaderView *header = m_view->outlineView()->header();
    auto clickHeader = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    };
    clickHeader(2);
    EXPECT_EQ(outlineRows(), (QStringList{"Neg", "G", "  a-small", "  b-big", "    y", "    z", "Pos"}));
    clickHeader(0);
    EXPECT_EQ(outlineRows().first(), QStringLiteral("G"));
    clickHeader(0);
    EXPECT_EQ(outlineRows(), (QStringList{"Pos", "Neg", "G", "  b-big", "    z", "    y", "  a-small"}));
    // A column without a sort key changes nothing.
    clickHeader(1);
    EXPECT_EQ(outlineRows().first(), QStringLiteral("Pos"));
}

TEST_F(ContragentProject, ExportWritesEveryNodeDepthFirstWithItsCells)
{
    const qint64 manager = addManager(QStringLiteral("Ann"));
    const qint64 group = addGroup(QStringLiteral("G & Co"));
    addContragent(QStringLiteral("<Acme>"), group, 0, 1234.5, manager);
    m_controller->prepareContragents();
    // Hidden rows are exported too.
    m_view->outlineView()->setCurrentIndex(m_view->model()->indexOf(node(QStringLiteral("G & Co")), 3));
    m_view->model()->setData(m_view->outlineView()->currentIndex(), Qt::Checked, Qt::CheckStateRole);
    ScriptedFilePanel panel;
    const QString path = TestEnvironment::freshFolder() + QStringLiteral("/catalog");
    panel.enqueueAnswer({path});
    ASSERT_TRUE(m_view->canExportToExcel());
    m_view->exportToExcel();
    const std::optional<QString> exported = TestFiles::exportedTable(path + QStringLiteral(".xls"));
    ASSERT_TRUE(exported);
    const QString &text = *exported;
    EXPECT_EQ(text,
              QStringLiteral("<table><tr><td>Name</td><td>Employee</td><td>Balance</td><td>Hidden</td></tr>"
                             "<tr><td>G &amp; Co</td><td></td><td></td><td>yes</td></tr>"
                             "<tr><td>&lt;Acme&gt;</td><td>Ann</td><td>1 234.50</td><td>no</td></tr>"
                             "</table>"));
    // A cancelled panel writes nothing.
    m_view->exportToExcel();
    EXPECT_EQ(panel.savePanels().size(), 2);
}

TEST_F(ContragentProject, TheSectionComesWithItsControllerAndLoad)
{
    addContragent(QStringLiteral("Acme"));
    SectionRegistry registry;
    registerContragentSections(registry);
    const SectionRegistry::SinglePageFactory *factory = registry.singlePage(DocType::Contragent);
    ASSERT_NE(factory, nullptr);
    QObject parent;
    SectionRegistry::SinglePage page = (*factory)(&parent);
    ASSERT_NE(page.view, nullptr);
    EXPECT_EQ(page.view->name(), QStringLiteral("Counterparties Catalog"));
    EXPECT_EQ(page.view->titleColor(), QColor::fromRgbF(0.196f, 0.396f, 0.282f));
    EXPECT_EQ(page.controller->parent(), &parent);
    page.prepare();
    EXPECT_EQ(static_cast<ContragentView *>(page.view)->model()->rowCount(), 1);
    delete page.view;
}
