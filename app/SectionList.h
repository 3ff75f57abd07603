#pragma once

class SectionRegistry;

// Registers the pages of every page layer; called once at start-up, before the main window is
// made. A page layer is listed here by one call of its `register<Layer>Sections`.
void registerAllSections(SectionRegistry &registry);
