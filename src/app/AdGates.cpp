// Ad gates by level; see AdGates.h.
#include "app/AdGates.h"

#include "app/SdkTypes.h"

namespace adgate {

bool bannerAllowed(int maxLevel) { return maxLevel >= 15; }

bool interstitialPreloadAllowed(int maxLevel) { return maxLevel >= 6; }

bool nativeAllowed(int type, int maxLevel) { return type == nativeExitPanel || maxLevel >= 5; }

}  // namespace adgate
