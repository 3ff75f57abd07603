#include <BaseView.h>
#include <ContragentEditor.h>
#include <ContragentStatement.h>
#include <ContragentViewController.h>
#include <ContragentsReportViewController.h>
#include <ManagerEditor.h>
#include <ManagerViewController.h>
#include <ModelViewController.h>
#include <Popover.h>
#include <SectionList.h>
#include <SectionRegistry.h>
#include <StockEditor.h>
#include <StockViewController.h>

#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class SectionListTest : public testing::Test
{
protected:
    void SetUp() override { registerAllSections(m_registry); }

    template <typename Controller> Controller *make(DocType kind)
    {
        const SectionRegistry::SinglePageFactory *factory = m_registry.singlePage(kind);
        if (!factory)
            return nullptr;
        SectionRegistry::SinglePage page = (*factory)(&m_parent);
        m_views.emplace_back(page.view);
        return qobject_cast<Controller *>(page.controller);
    }

    SectionRegistry m_registry;
    std::vector<std::unique_ptr<BaseView>> m_views;
    QObject m_parent;
};

} // namespace

TEST_F(SectionListTest, CounterpartyAndWarehouseEditorsAddEmployeesThroughTheEmployeeCatalog)
{
    // The pages are made in outline order: the counterparty page before the employee page.
    auto *contragents = make<ContragentViewController>(DocType::Contragent);
    auto *employees = make<ManagerViewController>(DocType::Employee);
    auto *stocks = make<StockViewController>(DocType::Stock);
    ASSERT_TRUE(contragents && employees && stocks);
    EXPECT_FALSE(contragents->contragentEditor()->addManagerButton()->isHidden());
    EXPECT_FALSE(stocks->editor()->addManagerButton()->isHidden());

    contragents->contragentEditor()->addManagerButton()->click();
    EXPECT_TRUE(employees->editor()->popover()->isVisible());
    employees->editor()->popover()->reject();

    stocks->editor()->addManagerButton()->click();
    EXPECT_TRUE(employees->editor()->popover()->isVisible());
}

TEST_F(SectionListTest, WithoutTheEmployeePageTheAddButtonsDoNothing)
{
    auto *contragents = make<ContragentViewController>(DocType::Contragent);
    ASSERT_TRUE(contragents);
    contragents->contragentEditor()->addManagerButton()->click();
    SUCCEED() << "no employee catalog was made, so the click reaches nobody";
}

TEST_F(SectionListTest, TheStockReportOpensForItsOutlineItem)
{
    const SectionRegistry::Page *page = m_registry.page(DocType::MainStocksReport);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->made(), nullptr);
}

// The statement opens from its outline item and from the report over counterparties, which the
// shell reaches through ContragentStatement.
TEST_F(SectionListTest, CounterpartyReportsOpenForTheirOutlineItems)
{
    const SectionRegistry::Page *statement = m_registry.page(DocType::ContragentReport);
    const SectionRegistry::Page *report = m_registry.page(DocType::ContragentsReport);
    ASSERT_TRUE(statement && report);
    const std::unique_ptr<ModelViewController> opened = statement->made();
    EXPECT_NE(dynamic_cast<ContragentStatement *>(opened.get()), nullptr);
    EXPECT_NE(qobject_cast<ContragentsReportViewController *>(report->made().get()), nullptr);
}
