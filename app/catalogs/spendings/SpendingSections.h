#pragma once

class SectionRegistry;

// The pages of the spending layer: the spending catalog and the bases for write-off.
void registerSpendingSections(SectionRegistry &registry);
