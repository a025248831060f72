// The map timers', automatic popups' and back key's rules as plain functions over values.
#pragma once

namespace maptimers {}  // namespace maptimers
