#pragma once

class SectionRegistry;

// Registers the three document journals ("Money", "Product", "All") for their sections.
void registerJournalSections(SectionRegistry &registry);
