#include "SectionList.h"

#include <MoneyEditorSections.h>
#include <ProductSections.h>
#include <SectionRegistry.h>

// One line per page layer, in the order of the layers.
void registerAllSections(SectionRegistry &registry)
{
    registerProductSections(registry);
    registerMoneyEditorSections(registry);
}
