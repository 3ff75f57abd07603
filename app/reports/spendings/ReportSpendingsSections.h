#pragma once

class SectionRegistry;

// The employee and account statements and the spending report.
void registerReportSpendingsSections(SectionRegistry &registry);
