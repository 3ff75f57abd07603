#include "StockReportSections.h"

#include "ProductsOnStockReportViewController.h"

#include <SectionRegistry.h>

void registerStockReportSections(SectionRegistry &registry)
{
    registry.registerPage(DocType::MainStocksReport, [](const QString &) {
        return std::make_unique<ProductsOnStockReportViewController>();
    });
}
