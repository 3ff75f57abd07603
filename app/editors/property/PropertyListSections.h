#pragma once

class SectionRegistry;

// The fixed-asset list page for its outline item.
void registerPropertyListSections(SectionRegistry &registry);
