#include "board/HitRules.h"
