#include "ContragentSections.h"

#include "ContragentView.h"
#include "ContragentViewController.h"
#include "ManagerView.h"
#include "ManagerViewController.h"

#include <SectionRegistry.h>

void registerContragentSections(SectionRegistry &registry)
{
    registry.registerSinglePage(DocType::Contragent, [](QObject *controllerParent) {
        auto *view = new ContragentView;
        auto *controller = new ContragentViewController(view, controllerParent);
        return SectionRegistry::SinglePage{view, controller,
                                           [controller] { controller->prepareContragents(); }};
    });
    registry.registerSinglePage(DocType::Employee, [](QObject *controllerParent) {
        auto *view = new ManagerView;
        auto *controller = new ManagerViewController(view, controllerParent);
        return SectionRegistry::SinglePage{view, controller, [controller] { controller->prepareManagers(); }};
    });
}
