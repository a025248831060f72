// The quit panel of the settings popup in a normal level: back to the settings, or out of the level at the cost
// of the win streak and a life.
#include "popups/meta/SetLayer.h"
