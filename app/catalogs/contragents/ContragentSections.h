#pragma once

class SectionRegistry;

// The counterparty catalog page for its outline item.
void registerContragentSections(SectionRegistry &registry);
