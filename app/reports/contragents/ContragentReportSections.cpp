#include "ContragentReportSections.h"

#include "ContragentReportViewController.h"
#include "ContragentsReportViewController.h"

#include <SectionRegistry.h>

void registerContragentReportSections(SectionRegistry &registry)
{
    registry.registerPage(DocType::ContragentReport,
                          [](const QString &) -> std::unique_ptr<ModelViewController> {
                              return std::make_unique<ContragentReportViewController>();
                          });
    registry.registerPage(DocType::ContragentsReport,
                          [](const QString &) -> std::unique_ptr<ModelViewController> {
                              return std::make_unique<ContragentsReportViewController>();
                          });
}
