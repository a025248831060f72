#include "scenes/MapTimerRules.h"
