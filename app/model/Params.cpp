#include "Params.h"

Params::Params() = default;
