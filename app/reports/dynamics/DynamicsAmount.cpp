#include "DynamicsAmount.h"
