// The rules of the continue offer and the moves grants, as plain functions over values.
#pragma once

namespace flow {}  // namespace flow
