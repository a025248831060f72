// Which ad requests reach the Java side, by the highest unlocked level ("maxlevel"): a new player sees no banner
// before level 15, no preloaded interstitial before level 6 and no native ad before level 5, except the exit
// panel's, which the title's back key always shows.
#pragma once

namespace adgate {

// A banner of any placement is shown from "maxlevel" 15 on.
bool bannerAllowed(int maxLevel);

// An interstitial is preloaded from "maxlevel" 6 on.
bool interstitialPreloadAllowed(int maxLevel);

// A native ad of `type` (a NativeADType) is shown or hidden: the exit panel always, others from "maxlevel" 5 on.
bool nativeAllowed(int type, int maxLevel);

}  // namespace adgate
