#pragma once

#include <CatalogAddButton.h>

// The product catalog's add button (a new product or a new product group), configured by
// ProductView; a product document editor's list has one too.
using AddProductButton = CatalogAddButton;
