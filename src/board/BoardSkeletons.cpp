// Skeleton nodes for the board, made from the game's skeleton cache so that no skeleton file is read again.
#include "app/SpinAnimation.h"
#include "board/BoardLooks.h"
#include "engine/skeleton.h"

namespace board {

engine::SkeletonAnimation* cachedSkeleton(const std::string& name) {
  engine::SkeletonData* data = SpinAnimation::getInstance()->getSkeletonData(name);
  return data != nullptr ? engine::SkeletonAnimation::createWithData(data) : nullptr;
}

}  // namespace board
