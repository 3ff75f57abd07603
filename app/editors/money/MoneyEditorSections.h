#pragma once

class SectionRegistry;

// Registers the money document editor for the seven money kinds.
void registerMoneyEditorSections(SectionRegistry &registry);
