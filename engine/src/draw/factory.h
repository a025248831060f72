// The second half of the two-phase factories of the drawables: a factory news its object (constructors are
// protected, so it must) and hands it here with the initialiser's result.
#pragma once

namespace engine {
namespace draw {

// Deletes `object` and returns null when `ok` is false, else autoreleases and returns it.
template <typename T>
T* finish(T* object, bool ok) {
  if (!ok) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace draw
}  // namespace engine
