// The automatic popups: what the map opens by itself during a visit in which no popup has opened yet.
#include "scenes/LevelScene.h"
