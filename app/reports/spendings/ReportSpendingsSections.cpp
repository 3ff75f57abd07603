#include "ReportSpendingsSections.h"

#include "EmployeeAccountReportViewController.h"
#include "ExpendReportViewController.h"

#include <SectionRegistry.h>

void registerReportSpendingsSections(SectionRegistry &registry)
{
    const auto statement = [](const QString &kindText) -> std::unique_ptr<ModelViewController> {
        auto made = std::make_unique<EmployeeAccountReportViewController>();
        made->setReportType(kindText);
        return made;
    };
    registry.registerPage(DocType::ManagerReport, statement, QStringLiteral("employee"));
    registry.registerPage(DocType::AccountReport, statement, QStringLiteral("account"));
    registry.registerPage(DocType::ExpendsReport,
                          [](const QString &) -> std::unique_ptr<ModelViewController> {
                              return std::make_unique<ExpendReportViewController>();
                          });
}
