#include "board/MechanicRules.h"
