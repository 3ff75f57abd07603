#include "DynamicsSections.h"

#include "DynamicsReportViewController.h"

#include <DocType.h>
#include <SectionRegistry.h>

void registerDynamicsSections(SectionRegistry &registry)
{
    registry.registerSinglePage(DocType::Dynamics, &DynamicsReportViewController::makeSection);
}
