// The map buttons' rules as plain functions over values.
#pragma once

namespace mapbuttons {}  // namespace mapbuttons
