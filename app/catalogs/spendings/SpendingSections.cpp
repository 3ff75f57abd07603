#include "SpendingSections.h"

#include "DeleteBasisView.h"
#include "DeleteBasisViewController.h"
#include "ExpendView.h"
#include "ExpendViewController.h"
#include "FunctionView.h"
#include "FunctionViewController.h"

#include <SectionRegistry.h>

void registerSpendingSections(SectionRegistry &registry)
{
    registry.registerSinglePage(DocType::Expend, [](QObject *controllerParent) {
        auto *view = new ExpendView;
        auto *controller = new ExpendViewController(view, controllerParent);
        return SectionRegistry::SinglePage{view, controller, [controller] { controller->prepareExpends(); }};
    });
    registry.registerSinglePage(DocType::DeleteBasis, [](QObject *controllerParent) {
        auto *view = new DeleteBasisView;
        auto *controller = new DeleteBasisViewController(view, controllerParent);
        return SectionRegistry::SinglePage{view, controller, [controller] { controller->prepareBasises(); }};
    });
    registry.registerSinglePage(DocType::Function, [](QObject *controllerParent) {
        auto *view = new FunctionView;
        auto *controller = new FunctionViewController(view, controllerParent);
        return SectionRegistry::SinglePage{view, controller,
                                           [controller] { controller->prepareFunctions(); }};
    });
}
