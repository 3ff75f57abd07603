#include "ShopWindow.h"

#include <AppDelegate.h>
#include <BaseView.h>
#include <CatalogOutline.h>
#include <CatalogPage.h>
#include <Connector.h>
#include <CustomTabView.h>
#include <MainMenuController.h>
#include <MainViewController.h>
#include <MainWindow.h>
#include <MoneyDocument.h>
#include <Params.h>
#include <Period.h>
#include <SectionList.h>
#include <SectionRegistry.h>
#include <TabViewBody.h>
#include <TenYearProject.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTreeView>

void ShopWindow::SetUp()
{
    ShellFixture::SetUp();
    registerAllSections(SectionRegistry::instance());
    listProject(QStringLiteral("Shop"), makeShop(), true);
    window = startApplication().window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

QString ShopWindow::makeShop()
{
    const QString path = m_folder + QStringLiteral("/shop.pdb");
    Connector connector;
    TenYearProject::Settings settings;
    settings.documents = 120;
    settings.products = 12;
    settings.contragents = 4;
    settings.employees = 2;
    settings.accounts = 2;
    settings.warehouses = 2;
    settings.rowsPerDocument = 2;
    settings.years = 1;
    // Nothing of today: the periods a report opens with show none of it.
    settings.end = QDateTime(QDate::currentDate(), QTime(0, 0)).addDays(-1);
    TenYearProject shop(connector, settings);
    EXPECT_TRUE(shop.create(path));
    // A wage and a spending paid from money put in first: the employee statement and the
    // spending report have documents too.
    for (std::unique_ptr<MoneyDocument> &document : firstPayments())
        EXPECT_TRUE(shop.confirm(*document)) << shop.lastAlert().toStdString();
    EXPECT_TRUE(shop.fill());
    std::unique_ptr<Params> params = connector.get<Params>(1);
    params->setDefaultCurrency(1);
    params->setLastCurrencyUpdate(QDateTime::currentSecsSinceEpoch());
    params->setLastPeriodSaved(Period::getPeriodToSave());
    EXPECT_EQ(connector.update(*params), 1);
    connector.close();
    return path;
}

std::vector<std::unique_ptr<MoneyDocument>> ShopWindow::firstPayments()
{
    const auto money = [](DocType kind, double sum) {
        auto document = std::make_unique<MoneyDocument>();
        document->setDocTypeAndTypeID(kind);
        document->setDocSum(sum);
        return document;
    };
    std::vector<std::unique_ptr<MoneyDocument>> documents;
    documents.push_back(money(DocType::MoneyAdd, 5000));
    documents.back()->setAccountToID(1);
    documents.push_back(money(DocType::MoneyToEmployee, 250));
    documents.back()->setEmployeeID(1);
    documents.push_back(money(DocType::MoneyToExpend, 150));
    documents.back()->setExpendID(1);
    for (std::size_t i = 1; i < documents.size(); ++i)
        documents.at(i)->setAccountFromID(1);
    return documents;
}

QWidget *ShopWindow::focus()
{
    return QApplication::focusWidget();
}

int ShopWindow::shownRows(const CatalogPage &page)
{
    return page.outlineView()->model()->rowCount();
}

BaseView *ShopWindow::activePage()
{
    TabViewBody *body = delegate().mainWindowController()->tabView()->body();
    const std::optional<int> active = body->activTab();
    return active ? body->pages().value(*active) : nullptr;
}

QList<DocType> ShopWindow::registeredKinds()
{
    const SectionRegistry &registry = SectionRegistry::instance();
    QList<DocType> kinds;
    for (qint64 raw = 0; raw < DocType::count; ++raw) {
        const DocType kind = DocType::typeFromInt(raw);
        if (registry.singlePage(kind) || registry.page(kind) || registry.editor(kind))
            kinds.append(kind);
    }
    return kinds;
}

CatalogPage *ShopWindow::openFromOutline(DocType kind)
{
    MainMenuController &outline = *delegate().mainMenuController();
    outline.selectMenuItemForDocType(kind);
    QTreeView *view = outline.outlineView();
    view->setCurrentIndex(view->selectionModel()->selectedIndexes().value(0));
    view->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Return);
    TabViewBody *body = delegate().mainWindowController()->tabView()->body();
    for (BaseView *page : body->pages()) {
        if (page->isVisible())
            return qobject_cast<CatalogPage *>(page);
    }
    return nullptr;
}

void ShopWindow::yearBack()
{
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
}
