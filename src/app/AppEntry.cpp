// The game's start-up entry, called by the engine's native start-up once the Java side has loaded the library.
#include "engine/log.h"

extern "C" void tolvaneAppEntryPlaceholder() { engine::logTagged("main", "game library loaded"); }
