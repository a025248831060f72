// The rules of the level tutorials and their presenters, as plain functions over values.
#pragma once

namespace flow {}  // namespace flow
