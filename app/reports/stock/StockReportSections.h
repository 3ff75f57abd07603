#pragma once

class SectionRegistry;

// Registers the stock report for its outline item ("Products On Stocks").
void registerStockReportSections(SectionRegistry &registry);
