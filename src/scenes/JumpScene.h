// The transition curtain that hides a scene change: the leaving screen closes it over the running scene and the
// scene change runs 1.1 s later behind it; the new scene's initialiser puts it up closed and opens it. Each call
// builds its own curtain from "csb/jump_scene.csb"; nothing lives on between the two. Main thread only.
#pragma once

namespace engine {
class FiniteTimeAction;
class Node;
class Scene;
}  // namespace engine

class JumpScene {
 public:
  // Closes the curtain over the running scene and runs `step` (as a rule a call that replaces the scene) 1.1 s
  // later as an action of the curtain node. A null step only closes the curtain.
  static void leaveUi(engine::FiniteTimeAction* step);
  // leaveUi with the step that replaces the running scene by `make()` (nothing when it makes none). The step holds
  // nothing of its caller, which may be gone when it runs.
  static void leaveTo(engine::Scene* (*make)());
  // Puts the closed curtain on `scene` (the new scene's layer, from its initialiser) and opens it; it is gone
  // 1.0 s later, when LevelScene::rewarding is cleared.
  static void enterUi(engine::Node* scene);
  // Does nothing; the map calls it each time it is shown.
  static void releaseUnuserCache();
};
