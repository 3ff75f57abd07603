#pragma once

class SectionRegistry;

// The dynamics report's page, shown again whenever it is picked.
void registerDynamicsSections(SectionRegistry &registry);
