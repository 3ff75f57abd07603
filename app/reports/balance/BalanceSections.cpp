#include "BalanceSections.h"

#include "BalanceView.h"
#include "BalanceViewController.h"
#include "PaymentCalendarView.h"
#include "PaymentCalendarViewController.h"

#include <SectionRegistry.h>

void registerBalanceSections(SectionRegistry &registry)
{
    registry.registerSinglePage(DocType::Balance, [](QObject *controllerParent) {
        auto *view = new BalanceView;
        auto *controller = new BalanceViewController(view, controllerParent);
        return SectionRegistry::SinglePage{view, controller, [controller] { controller->prepareData(); }};
    });
    registry.registerSinglePage(DocType::PaymentCalendar, [](QObject *controllerParent) {
        auto *view = new PaymentCalendarView;
        auto *controller = new PaymentCalendarViewController(view, controllerParent);
        return SectionRegistry::SinglePage{view, controller, [controller] { controller->prepareReport(); }};
    });
}
