#pragma once

#include <CatalogAddButton.h>

// The counterparty catalog's add button ("Add New Counterparty", "Add New Counterparties
// Group"), configured by ContragentView.
using AddContragentButton = CatalogAddButton;
