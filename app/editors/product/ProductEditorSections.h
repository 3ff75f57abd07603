#pragma once

class SectionRegistry;

// Registers the product document editor for the seven product document kinds.
void registerProductEditorSections(SectionRegistry &registry);
