#include "StockHistory.h"

StockHistory::StockHistory() = default;
