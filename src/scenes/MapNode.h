// One chunk of the level map: a background picture with three level buttons placed by the chunk's type, the
// current-level marker, and on the last chunk the rank slot once every level is won.
#pragma once

#include <array>
#include <string>

#include "engine/sprite.h"

namespace engine {
class Label;
namespace ui {
class Button;
class ImageView;
}  // namespace ui
}  // namespace engine

class MapNode : public engine::Sprite {
 public:
  // A new chunk of type `chunkType` (1..12) whose first level is `firstLevel`, or null. Autoreleased.
  static MapNode* create(int chunkType, int firstLevel);

  bool init(int chunkType, int firstLevel);
  void initLevel(int firstLevel, int chunkType);
  void setLevelOpen(int b);
  void setStar(int level, int b);
  void setTip(int b);
  void hideTip(int b);
  void showTip(int b);
  void setBtnTouchabled(bool touchable);

  std::string typeName() const override { return "MapNode"; }

  int maxLevel = 1;
  int firstLevel = 1;
  engine::ui::ImageView* background = nullptr;
  engine::Sprite* marker = nullptr;
  std::array<engine::ui::Button*, 3> buttons{};
  engine::Label* levelLabel = nullptr;
  float scaleFactor = 0.5f;
};
