#include "ProductSections.h"

#include "MeasurementView.h"
#include "MeasurementViewController.h"
#include "ProductView.h"
#include "ProductViewController.h"
#include "SectionRegistry.h"
#include "StockView.h"
#include "StockViewController.h"

void registerProductSections(SectionRegistry &registry)
{
    registry.registerSinglePage(DocType::ProductsCatalog, [](QObject *controllerParent) {
        auto *controller = new ProductViewController(controllerParent);
        auto *view = new ProductView;
        view->setController(controller);
        controller->setView(view);
        return SectionRegistry::SinglePage{view, controller, [controller] { controller->prepareProducts(); }};
    });
    registry.registerSinglePage(DocType::Measurements, [](QObject *controllerParent) {
        auto *controller = new MeasurementViewController(controllerParent);
        auto *view = new MeasurementView;
        view->setController(controller);
        controller->setView(view);
        return SectionRegistry::SinglePage{view, controller,
                                           [controller] { controller->prepareMeasurements(); }};
    });
    registry.registerSinglePage(DocType::Stock, [](QObject *controllerParent) {
        auto *controller = new StockViewController(controllerParent);
        auto *view = new StockView;
        view->setController(controller);
        controller->setView(view);
        return SectionRegistry::SinglePage{view, controller, [controller] { controller->prepareStocks(); }};
    });
}
