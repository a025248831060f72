// Whether an event level can be played: its map files exist and every variant's record is usable. The event map
// asks before it charges a ticket or coins, so that a level that cannot be built costs nothing. Main thread only.
#pragma once

namespace eventlevels {

// True when event level `level` (1 to 8) can be built from each of its map variants.
bool buildable(int level);

}  // namespace eventlevels
