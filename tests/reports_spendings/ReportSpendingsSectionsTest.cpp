#include "ReportSpendingsSections.h"
#include "EmployeeAccountReportViewController.h"
#include "ExpendReportViewController.h"

#include <SectionRegistry.h>

#include <gtest/gtest.h>

TEST(ReportSpendingsSections, TheThreeOutlineItemsOpenTheirReports)
{
    SectionRegistry registry;
    registerReportSpendingsSections(registry);
    struct Case
    {
        DocType kind;
        QString reportType; // empty: the spending report
    };
    for (const Case &c : {Case{DocType::ManagerReport, "employee"}, Case{DocType::AccountReport, "account"},
                          Case{DocType::ExpendsReport, {}}}) {
        const SectionRegistry::Page *page = registry.page(c.kind);
        ASSERT_NE(page, nullptr) << c.kind.name().toStdString();
        const std::unique_ptr<ModelViewController> controller = page->made();
        if (c.reportType.isEmpty()) {
            EXPECT_NE(qobject_cast<ExpendReportViewController *>(controller.get()), nullptr);
        } else {
            auto *statement = qobject_cast<EmployeeAccountReportViewController *>(controller.get());
            ASSERT_NE(statement, nullptr);
            EXPECT_EQ(statement->reportType(), c.reportType);
        }
    }
}
