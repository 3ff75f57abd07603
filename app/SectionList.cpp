#include "SectionList.h"

#include <AccountSections.h>
#include <ContragentSections.h>
#include <MoneyEditorSections.h>
#include <ProductEditorSections.h>
#include <ProductSections.h>
#include <SectionRegistry.h>
#include <SpendingSections.h>

// One line per page layer, in the order of the layers.
void registerAllSections(SectionRegistry &registry)
{
    registerSpendingSections(registry);
    registerContragentSections(registry);
    registerProductSections(registry);
    registerAccountSections(registry);
    registerMoneyEditorSections(registry);
    registerProductEditorSections(registry);
}
