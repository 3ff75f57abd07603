#include <BaseView.h>
#include <Connector.h>
#include <ContragentEditor.h>
#include <ContragentViewController.h>
#include <ManagerEditor.h>
#include <ManagerViewController.h>
#include <Popover.h>
#include <ScriptedShell.h>
#include <SectionList.h>
#include <SectionRegistry.h>

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A shell that makes a page that exists once when it is asked for, as the main window does.
class MakingShell : public ScriptedShell
{
public:
    MakingShell(Connector &connector, SectionRegistry &registry)
        : ScriptedShell(connector), m_registry(registry)
    {}

    QObject *singlePageController(DocType kind) override
    {
        asked.append(kind.rawValue());
        const SectionRegistry::SinglePageFactory *factory = m_registry.singlePage(kind);
        if (!factory)
            return nullptr;
        SectionRegistry::SinglePage page = (*factory)(&m_parent);
        m_views.emplace_back(page.view);
        made = page.controller;
        return page.controller;
    }

    QList<qint64> asked;
    QObject *made = nullptr;

private:
    SectionRegistry &m_registry;
    QObject m_parent;
    std::vector<std::unique_ptr<BaseView>> m_views;
};

} // namespace

// The employee page is made when first needed: adding an employee from the counterparty
// editor before the employee page was ever shown makes it through the shell, once.
TEST(EmployeeAdder, MakesTheEmployeePageWhenItWasNotMadeYet)
{
    SectionRegistry registry;
    registerAllSections(registry);
    Connector connector;
    MakingShell shell(connector, registry);
    QObject parent;
    SectionRegistry::SinglePage page = (*registry.singlePage(DocType::Contragent))(&parent);
    const std::unique_ptr<BaseView> view(page.view);
    auto *contragents = qobject_cast<ContragentViewController *>(page.controller);
    ASSERT_NE(contragents, nullptr);

    contragents->contragentEditor()->addManagerButton()->click();
    ASSERT_EQ(shell.asked, QList<qint64>{DocType::Employee});
    auto *employees = qobject_cast<ManagerViewController *>(shell.made);
    ASSERT_NE(employees, nullptr);
    EXPECT_TRUE(employees->editor()->popover()->isVisible());
    employees->editor()->popover()->reject();
    contragents->contragentEditor()->addManagerButton()->click();
    EXPECT_EQ(shell.asked.size(), 1);
}
