#include "ReportSpendingsSections.h"

#include "EmployeeAccountReportViewController.h"
#include "ExpendReportViewController.h"

#include <SectionRegistry.h>

void registerReportSpendingsSections(SectionRegistry &registry)
{
    for (const DocType::Kind kind : {DocType::ManagerReport, DocType::AccountReport}) {
        registry.registerPage(kind, [](const QString &kindText) -> std::unique_ptr<ModelViewController> {
            auto statement = std::make_unique<EmployeeAccountReportViewController>();
            statement->setReportType(kindText);
            return statement;
        });
    }
    registry.registerPage(DocType::ExpendsReport,
                          [](const QString &) -> std::unique_ptr<ModelViewController> {
                              return std::make_unique<ExpendReportViewController>();
                          });
}
