#include "StockAmounts.h"

StockAmounts::StockAmounts() = default;
