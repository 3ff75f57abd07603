#include "FakeSections.h"
#include "ShellFixture.h"

#include <Connector.h>
#include <ContragentStatement.h>
#include <CustomTabView.h>
#include <DocumentFamilies.h>
#include <Formatting.h>
#include <MainMenuController.h>
#include <MainMenuModel.h>
#include <MainViewController.h>
#include <MainWindow.h>
#include <MoneyDocument.h>
#include <ProductDocument.h>
#include <SectionRegistry.h>
#include <TabViewBody.h>

#include <QLabel>
#include <QSplitter>
#include <QTest>
#include <QTreeView>

namespace {
const QString notReleased = QStringLiteral("Sorry this menu item not released yet!");

class Dispatch : public ShellFixture
{
public:
    void TearDown() override
    {
        ShellFixture::TearDown();
        unregisterFakeSections();
        SectionRegistry::instance().setSinglePageLoading(SectionRegistry::Loading::WhenFirstNeeded);
    }

    MainViewController &open(const QList<DocType> &registered, bool registerAll = true)
    {
        if (registerAll)
            registerFakeSections(m_log, registered);
        listProject(QStringLiteral("Shop"), makeProject(QStringLiteral("shop.pdb"), 2), true);
        return *startApplication().mainWindowController();
    }

    static int tabCount(MainViewController &controller)
    {
        return controller.tabView()->body()->pages().size();
    }

    FakeSectionLog m_log;
};

struct Expected
{
    qint64 raw;
    const char *made; // what the dispatch made, or nullptr for the status text
};
} // namespace

TEST_F(Dispatch, KindsWithoutARegisteredPageShowTheStatusText)
{
    MainViewController &controller = open({}, false);
    for (qint64 raw = -1; raw <= DocType::count; ++raw) {
        controller.setStateString({});
        controller.topMenuAction(raw);
        EXPECT_EQ(controller.stateField()->text(), notReleased) << raw;
    }
    EXPECT_EQ(tabCount(controller), 0);
    EXPECT_TRUE(controller.openedView().empty());
}

TEST_F(Dispatch, EveryKindOpensItsPageOrShowsTheStatusText)
{
    MainViewController &controller = open({});
    const Expected table[] = {
        {0, nullptr},
        {1, nullptr},
        {2, "editor 2:MoneyDocument:2"},
        {8, "editor 8:MoneyDocument:8"},
        {9, "page 9:Money"},
        {10, nullptr},
        {11, "editor 11:ProductDocument:11"},
        {17, "editor 17:ProductDocument:17"},
        {18, "page 18:Product"},
        {19, nullptr},
        {20, "editor 20:PropertyDocument:20"},
        {23, "editor 23:PropertyDocument:23"},
        {24, "single"},
        {25, nullptr},
        {26, "single"},
        {27, "single"},
        {28, "page 28:All"},
        {29, "page 29:"},
        {30, "page 30:account"},
        {31, "page 31:"},
        {32, "page 32:"},
        {33, "page 33:"},
        {34, "page 34:"},
        {35, "page 35:employee"},
        {36, "single"},
        {37, nullptr},
        {38, "single"},
        {43, "single"},
        {44, nullptr},
        {45, "single"},
        {49, "single"},
    };
    for (const Expected &row : table) {
        const DocType kind = DocType::typeFromInt(row.raw);
        const int pagesBefore = m_log.pagesMade.size();
        const int editorsBefore = m_log.editorsMade.size();
        const int tabsBefore = tabCount(controller);
        controller.setStateString({});
        controller.showViewForDocType(kind);
        const QString made = row.made ? QString::fromLatin1(row.made) : QString();
        if (!row.made) {
            EXPECT_EQ(controller.stateField()->text(), notReleased) << row.raw;
            EXPECT_EQ(tabCount(controller), tabsBefore) << row.raw;
        } else if (made == QLatin1String("single")) {
            EXPECT_EQ(controller.pages().singleView(kind)->index(), tabsBefore) << row.raw;
            EXPECT_EQ(tabCount(controller), tabsBefore + 1) << row.raw;
        } else if (made.startsWith(QLatin1String("page "))) {
            ASSERT_EQ(m_log.pagesMade.size(), pagesBefore + 1) << row.raw;
            EXPECT_EQ(m_log.pagesMade.constLast(), made.mid(5)) << row.raw;
        } else {
            ASSERT_EQ(m_log.editorsMade.size(), editorsBefore + 1) << row.raw;
            EXPECT_EQ(m_log.editorsMade.constLast(), made.mid(7)) << row.raw;
        }
        if (row.made) {
            EXPECT_EQ(tabCount(controller), tabsBefore + 1) << row.raw;
        }
        EXPECT_EQ(static_cast<int>(controller.openedView().size()), tabCount(controller)) << row.raw;
    }
}

TEST_F(Dispatch, SinglePagesAreSelectedAgainAndOthersOpenNewTabs)
{
    MainViewController &controller = open({DocType::Balance, DocType::PeriodSellReport, DocType::Contragent});
    controller.showViewForDocType(DocType::Balance);
    controller.showViewForDocType(DocType::PeriodSellReport);
    controller.showViewForDocType(DocType::Balance);
    EXPECT_EQ(tabCount(controller), 2);
    EXPECT_EQ(controller.tabView()->body()->activTab(), 0);
    controller.showViewForDocType(DocType::PeriodSellReport);
    EXPECT_EQ(tabCount(controller), 3);
    ASSERT_EQ(controller.openedView().size(), 3u);

    // Closing one report clears that controller only; closing a catalog clears nothing and
    // picking it again adds it anew as the last tab.
    FakePageController::clearedCount = 0;
    controller.tabView()->closeTabAtPosition(1);
    EXPECT_EQ(FakePageController::clearedCount, 1);
    EXPECT_EQ(controller.openedView().size(), 2u);
    controller.showViewForDocType(DocType::Contragent);
    controller.tabView()->closeTabAtPosition(2);
    EXPECT_EQ(FakePageController::clearedCount, 1);
    EXPECT_EQ(controller.pages().singleView(DocType::Contragent)->index(), -1);
    controller.showViewForDocType(DocType::Contragent);
    EXPECT_EQ(controller.pages().singleView(DocType::Contragent)->index(), 2);

    controller.clearWindow();
    EXPECT_EQ(tabCount(controller), 0);
    EXPECT_TRUE(controller.openedView().empty());
    EXPECT_EQ(FakePageController::clearedCount, 1);
    controller.showViewForDocType(DocType::Balance);
    EXPECT_EQ(controller.pages().singleView(DocType::Balance)->index(), 0);
}

// A registry set to load at start-up makes every page with the window, in the fixed order.
TEST_F(Dispatch, StartUpPreparesTheSinglePagesInOrderAndShowsTheBalance)
{
    SectionRegistry::instance().setSinglePageLoading(SectionRegistry::Loading::AtStartUp);
    MainViewController &controller = open({});
    EXPECT_EQ(m_log.prepared, (QStringList{QStringLiteral("45"), QStringLiteral("46"), QStringLiteral("47"),
                                           QStringLiteral("43"), QStringLiteral("42"), QStringLiteral("41"),
                                           QStringLiteral("40"), QStringLiteral("39"), QStringLiteral("38"),
                                           QStringLiteral("48"), QStringLiteral("49"), QStringLiteral("24"),
                                           QStringLiteral("26"), QStringLiteral("27")}));
    // Hidden while the project says so; the figure of the balance page, red below zero; none
    // while no read gave a whole balance.
    EXPECT_TRUE(controller.balance()->isHidden());
    controller.updateBalance();
    EXPECT_EQ(controller.balance()->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(controller.balance()->text(), Formatting::amountText(Decimal::fromParts(-1, -2)));
    auto *balancePage = dynamic_cast<FakeSingleController *>(controller.singleController(DocType::Balance));
    ASSERT_NE(balancePage, nullptr);
    balancePage->figure.reset();
    controller.updateBalance();
    EXPECT_EQ(controller.balance()->text(), QString());
}

TEST_F(Dispatch, StoredDocumentsOpenOnceInTheirFamilysEditor)
{
    MainViewController &controller = open({});
    // A stored document of each family opens in its own editor, once.
    qint64 id = 0;
    for (const DocType kind : {DocType::MoneyAdd, DocType::BuyProduct, DocType::AddProperty}) {
        std::unique_ptr<DocumentModel> stored = DocumentFamilies::newDocument(kind);
        ASSERT_EQ(Connector::sharedInstance().insert(*stored), 1);
        id = stored->id();
        delegate().openDocWithID(id, kind.family());
        delegate().openDocWithID(id, kind.family());
    }
    EXPECT_EQ(tabCount(controller), 3);
    EXPECT_EQ(m_log.editorsMade,
              (QStringList{QStringLiteral("8:MoneyDocument:8"), QStringLiteral("11:ProductDocument:11"),
                           QStringLiteral("22:PropertyDocument:22")}));
    // No such stored documents: nothing opens, nothing is said.
    for (const DocType::Family family :
         {DocType::Family::Money, DocType::Family::Product, DocType::Family::Property, DocType::Family::None})
        delegate().openDocWithID(id + 100, family);
    EXPECT_EQ(tabCount(controller), 3);
    EXPECT_TRUE(m_alerts.shown().isEmpty());
}

// The shell names no page: a kind opens whatever its layer registers, with the registered text.
TEST_F(Dispatch, AKindOpensThePageRegisteredForItWithItsText)
{
    QStringList made;
    SectionRegistry::instance().registerPage(
        DocType::Organization,
        [&made](const QString &kindText) {
            made.append(kindText);
            return std::make_unique<FakePageController>(QStringLiteral("Organization"));
        },
        QStringLiteral("company"));
    MainViewController &controller = open({}, false);
    controller.showViewForDocType(DocType::Organization);
    controller.showViewForDocType(DocType::Organization);
    EXPECT_EQ(made, (QStringList{QStringLiteral("company"), QStringLiteral("company")}));
    EXPECT_EQ(tabCount(controller), 2);
    EXPECT_NE(controller.stateField()->text(), notReleased);
}

// Every page lays out in the window it is given: a product editor, draft or confirmed, leaves
// the window's width as the user set it, whichever way the left pane stands.
TEST_F(Dispatch, ProductEditorsKeepTheWindowWidth)
{
    MainViewController &controller = open({});
    MainWindow *window = delegate().window();
    window->resize(1000, 700);
    QSplitter *split = controller.splitView();
    split->setSizes({250, 700});
    QWidget *left = split->widget(0);
    controller.showViewForDocType(DocType::MoneyAdd);
    EXPECT_EQ(window->width(), 1000);
    controller.showViewForDocType(DocType::SellProduct);
    EXPECT_EQ(window->width(), 1000);
    ProductDocument stored;
    stored.setDocTypeAndTypeID(DocType::BuyProduct);
    ASSERT_EQ(Connector::sharedInstance().insert(stored), 1);
    delegate().openDocWithID(stored.id(), DocType::Family::Product);
    EXPECT_EQ(window->width(), 1000);
    controller.toggleLeftView();
    EXPECT_TRUE(left->isHidden());
    EXPECT_TRUE(controller.toggleLeftViewButton()->isChecked());
    window->resize(900, 700);
    controller.showViewForDocType(DocType::BuyProduct);
    EXPECT_EQ(window->width(), 900);
    controller.toggleLeftView();
    EXPECT_FALSE(left->isHidden());
    EXPECT_FALSE(controller.toggleLeftViewButton()->isChecked());
    EXPECT_EQ(split->sizes().constFirst(), 250);
}

TEST_F(Dispatch, ResizingKeepsALeftPaneOutside250To300)
{
    MainViewController &controller = open({});
    MainWindow *window = delegate().window();
    window->resize(1000, 700);
    QSplitter *split = controller.splitView();
    for (const int left : {240, 310, 260}) {
        split->setSizes({left, 1000});
        const int before = split->sizes().constFirst();
        window->resize(window->width() + 200, 700);
        if (left == 260) {
            EXPECT_GT(split->sizes().constFirst(), before) << left;
        } else {
            EXPECT_EQ(split->sizes().constFirst(), before) << left;
        }
    }
}

namespace {
struct StatementLog
{
    QStringList calls;
};

class FakeStatement : public FakePageController, public ContragentStatement
{
public:
    FakeStatement(StatementLog &log, bool withPage)
        : FakePageController(QStringLiteral("Statement")), m_log(log), m_withPage(withPage)
    {}
    void instantiateMainView() override
    {
        if (m_withPage)
            FakePageController::instantiateMainView();
    }
    void setPeriodAndContragent(QObject *contragent, const QDateTime &start, const QDateTime &finish) override
    {
        m_log.calls.append(QStringLiteral("period %1 %2 %3")
                               .arg(contragent->objectName(), start.date().toString(Qt::ISODate),
                                    finish.date().toString(Qt::ISODate)));
    }
    void showContragentAndUpdate(QObject *contragent, QObject *) override
    {
        m_log.calls.append(QStringLiteral("update ") + contragent->objectName());
    }

private:
    StatementLog &m_log;
    bool m_withPage;
};
} // namespace

TEST_F(Dispatch, CounterpartyStatementOpensForTheGivenPeriod)
{
    StatementLog log;
    bool withPage = true;
    SectionRegistry::instance().registerPage(DocType::ContragentReport, [&log, &withPage](const QString &) {
        return std::make_unique<FakeStatement>(log, withPage);
    });
    MainViewController &controller = open({}, false);
    QObject contragent;
    contragent.setObjectName(QStringLiteral("Acme"));
    delegate().addContragentReportWithContragent(&contragent, QDateTime(QDate(2016, 1, 1), QTime()),
                                                 QDateTime(QDate(2016, 3, 31), QTime()));
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("period Acme 2016-01-01 2016-03-31"),
                                      QStringLiteral("update Acme")}));
    EXPECT_EQ(tabCount(controller), 1);
    // Without a page the statement is still computed, and nothing is kept.
    withPage = false;
    delegate().addContragentReportWithContragent(&contragent, QDateTime(QDate(2016, 1, 1), QTime()),
                                                 QDateTime(QDate(2016, 3, 31), QTime()));
    EXPECT_EQ(log.calls.size(), 4);
    EXPECT_EQ(tabCount(controller), 1);
    EXPECT_EQ(controller.openedView().size(), 1u);
}

TEST_F(Dispatch, ReturnAndSpaceOnAnOutlineItemOpenItAsAClickDoes)
{
    MainViewController &controller = open({DocType::PeriodSellReport});
    MainMenuController &outline = *delegate().mainMenuController();
    outline.selectMenuItemForDocType(DocType::PeriodSellReport);
    QTreeView *view = outline.outlineView();
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    view->setCurrentIndex(selected.first());
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(tabCount(controller), 1);
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(tabCount(controller), 2);
    // A head opens nothing.
    view->setCurrentIndex(outline.model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(tabCount(controller), 2);
}
