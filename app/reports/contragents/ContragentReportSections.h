#pragma once

class SectionRegistry;

// The two counterparty reports: the statement of one counterparty and the report over
// counterparties, each a new tab per opening.
void registerContragentReportSections(SectionRegistry &registry);
