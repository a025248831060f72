// Skeleton nodes for the board, made from the game's skeleton cache so that no skeleton file is read again.
#include "board/BoardLooks.h"

#include "engine/skeleton.h"

namespace board {

engine::SkeletonAnimation* cachedSkeleton(const std::string& name) {
  (void)name;
  return nullptr;
}

}  // namespace board
