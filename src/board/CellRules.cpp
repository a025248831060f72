#include "board/CellRules.h"
