// The mark of the debugging entries the host program calls (tolvane_debug_*): exported from the library as plain
// C (src/exports.map lets them through), so that the host finds them by name with dlsym.
#pragma once

#define TOLVANE_DEBUG_ENTRY extern "C" __attribute__((visibility("default")))
