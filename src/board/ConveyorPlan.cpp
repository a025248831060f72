#include "board/ConveyorPlan.h"
