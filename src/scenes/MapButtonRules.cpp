#include "scenes/MapButtonRules.h"
