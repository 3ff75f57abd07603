#pragma once

class SectionRegistry;

// Registers the pages of the products layer: the product catalog, the warehouses and the
// units of measure, each a page that exists once.
void registerProductSections(SectionRegistry &registry);
