#include "popups/meta/StreakRules.h"
