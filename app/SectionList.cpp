#include "SectionList.h"

#include <SectionRegistry.h>

// One line per page layer, in the order of the layers.
void registerAllSections([[maybe_unused]] SectionRegistry &registry) {}
