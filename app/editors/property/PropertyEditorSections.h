#pragma once

class SectionRegistry;

// Registers the fixed-asset document editor for the four fixed-asset kinds.
void registerPropertyEditorSections(SectionRegistry &registry);
