// The scenes' two-phase factory: a new engine scene holding one new layer of a scene class, the layer deleted
// (and the scene returned without it) when its initialiser fails. Main thread only.
#pragma once

#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scene.h"

namespace scenes {

// A new scene (autoreleased) with one new `Layer` (autoreleased, owned by the scene) whose init() succeeded; a
// scene without it (logged under `name`) when init() fails; null only when no scene can be made.
template <typename Layer>
engine::Scene* sceneWith(const char* name) {
  engine::Scene* scene = engine::Scene::create();
  if (scene == nullptr) return nullptr;
  if (Layer* layer = engine::createWith<Layer>()) {
    scene->addChild(layer);
  } else {
    engine::log("%s: the layer could not be set up", name);
  }
  return scene;
}

}  // namespace scenes
