// The skeleton cache; see SpinAnimation.h.
#include "app/SpinAnimation.h"

#include "engine/log.h"

#include <memory>

namespace {

// One heap-held cache sits behind a function-local static: getInstance builds it when the holder
// is empty, and destroy empties the holder again. Data enters through addSkeletonData, which tests
// the name before it touches the files, and leaves through getSkeletonData as a plain pointer.
std::unique_ptr<SpinAnimation>& holder() {
  static std::unique_ptr<SpinAnimation> cache;
  return cache;
}

}  // namespace

SpinAnimation* SpinAnimation::getInstance() {
  if (!holder()) holder().reset(new SpinAnimation());
  return holder().get();
}

void SpinAnimation::destroy() { holder().reset(); }

void SpinAnimation::addSkeletonData(const std::string& name, const std::string& atlasFile,
                                    const std::string& jsonFile) {
  if (data_.count(name) != 0) {
    engine::log("skeleton \"%s\" already stored; kept", name.c_str());
    return;
  }
  engine::SkeletonData* data = engine::SkeletonData::create(jsonFile, atlasFile);
  if (data == nullptr) {
    engine::log("skeleton \"%s\": cannot read %s with %s", name.c_str(), jsonFile.c_str(), atlasFile.c_str());
    return;
  }
  // The map's RefPtr keeps the data alive, while getSkeletonData hands out no reference of its
  // own; a pointer used after destroy must have been retained by its user.
  data_.emplace(name, engine::RefPtr<engine::SkeletonData>(data));
}

engine::SkeletonData* SpinAnimation::getSkeletonData(const std::string& name) const {
  auto it = data_.find(name);
  return it == data_.end() ? nullptr : it->second.get();
}
