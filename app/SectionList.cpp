#include "SectionList.h"

#include <AccountSections.h>
#include <BalanceSections.h>
#include <ContragentReportSections.h>
#include <ContragentSections.h>
#include <ContragentViewController.h>
#include <DynamicsSections.h>
#include <JournalSections.h>
#include <ManagerViewController.h>
#include <MoneyEditorSections.h>
#include <ProductEditorSections.h>
#include <ProductSections.h>
#include <PropertyEditorSections.h>
#include <PropertyListSections.h>
#include <ReportSpendingsSections.h>
#include <SalesReportSections.h>
#include <SectionRegistry.h>
#include <ShellActions.h>
#include <SpendingSections.h>
#include <StockReportSections.h>
#include <StockViewController.h>

#include <QPointer>

#include <memory>

namespace {

// Wraps the single page of `kind` so that `adjust` sees its controller once it is made.
template <typename Controller, typename Adjust>
void adjustSinglePage(SectionRegistry &registry, DocType kind, Adjust adjust)
{
    const SectionRegistry::SinglePageFactory *made = registry.singlePage(kind);
    if (!made)
        return;
    registry.registerSinglePage(kind, [factory = *made, adjust](QObject *controllerParent) {
        SectionRegistry::SinglePage page = factory(controllerParent);
        if (auto *controller = qobject_cast<Controller *>(page.controller))
            adjust(controller);
        return page;
    });
}

// The counterparty and warehouse editors add an employee through the employee catalog's own
// editor; the layers cannot see each other, so the link is made here.
void linkEmployeeAdders(SectionRegistry &registry)
{
    auto employees = std::make_shared<QPointer<ManagerViewController>>();
    adjustSinglePage<ManagerViewController>(
        registry, DocType::Employee,
        [employees](ManagerViewController *controller) { *employees = controller; });
    const auto adder = [employees](QWidget *anchor) {
        // The employee page is made when first needed; asking the shell for it makes it here.
        if (!*employees)
            ShellActions::current().singlePageController(DocType::Employee);
        if (*employees)
            (*employees)->addManager(anchor);
    };
    adjustSinglePage<ContragentViewController>(
        registry, DocType::Contragent, [adder](ContragentViewController *c) { c->setManagerAdder(adder); });
    adjustSinglePage<StockViewController>(registry, DocType::Stock,
                                          [adder](StockViewController *c) { c->setManagerAdder(adder); });
}

} // namespace

// One line per page layer, in the order of the layers.
void registerAllSections(SectionRegistry &registry)
{
    registerSpendingSections(registry);
    registerContragentSections(registry);
    registerProductSections(registry);
    registerAccountSections(registry);
    registerMoneyEditorSections(registry);
    registerProductEditorSections(registry);
    registerPropertyEditorSections(registry);
    registerPropertyListSections(registry);
    registerJournalSections(registry);
    registerStockReportSections(registry);
    registerBalanceSections(registry);
    registerSalesReportSections(registry);
    registerContragentReportSections(registry);
    registerReportSpendingsSections(registry);
    registerDynamicsSections(registry);
    linkEmployeeAdders(registry);
}
