#include "TableModelWithNumbers.h"

TableModelWithNumbers::TableModelWithNumbers() = default;
