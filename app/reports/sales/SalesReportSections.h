#pragma once

class SectionRegistry;

// Registers the sales-by-period report for its outline item ("Sells By Period").
void registerSalesReportSections(SectionRegistry &registry);
