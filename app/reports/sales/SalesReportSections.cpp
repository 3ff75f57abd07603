#include "SalesReportSections.h"

#include "PeriodSellReportViewController.h"

#include <DocType.h>
#include <SectionRegistry.h>

void registerSalesReportSections(SectionRegistry &registry)
{
    registry.registerPage(DocType::PeriodSellReport, &PeriodSellReportViewController::makeSection);
}
