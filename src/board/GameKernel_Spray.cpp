// The spray of ready popcorn machines, bottles and sugar bottles at the end of a move.
#include "board/GameKernel.h"

bool GameKernel::sprayPopcorn() { return false; }
