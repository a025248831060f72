// The rules of the in-level video rewards and the revive gift, as plain functions over values.
#pragma once

namespace flow {}  // namespace flow
