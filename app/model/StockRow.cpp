#include "StockRow.h"

StockRow::StockRow() = default;
