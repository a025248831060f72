// The rules of the result hand-off and the level gifts, as plain functions over values.
#pragma once

namespace flow {}  // namespace flow
