#pragma once

#include <CatalogAddButton.h>

// The spending catalog's add button ("Add Spending", "Add Spending Type"), configured by
// ExpendView.
using AddExpendButton = CatalogAddButton;
