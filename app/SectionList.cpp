#include "SectionList.h"

#include <ContragentSections.h>
#include <MoneyEditorSections.h>
#include <ProductSections.h>
#include <SectionRegistry.h>

// One line per page layer, in the order of the layers.
void registerAllSections(SectionRegistry &registry)
{
    registerContragentSections(registry);
    registerProductSections(registry);
    registerMoneyEditorSections(registry);
}
