// One chunk of the level map: a background picture with three level buttons placed by the chunk's type, the
// current-level marker, and on the last chunk the rank slot once every level is won. The level map scroll
// creates the chunks and tells them which levels are open, which buttons take touches and where the marker is.
// Each level button is named "level_<its level>", the rank button "rankButton".
#pragma once

#include <array>
#include <string>

#include "engine/sprite.h"
#include "engine/types.h"

namespace engine {
class Label;
namespace ui {
class Button;
class ImageView;
}  // namespace ui
}  // namespace engine

class MapNode : public engine::Sprite {
 public:
  static constexpr float kScaleFactor = 0.5f;  // the buttons' scale in the background; the background's is 1 / it

  // A new chunk of type `chunkType` (1..12) whose first level is `firstLevel`, or null. Autoreleased.
  static MapNode* create(int chunkType, int firstLevel);
  // A button's place in a chunk of type `chunkType` (chunk units); false for a type outside 1..12 or a button
  // outside 0..2.
  static bool buttonPlace(int chunkType, int b, engine::Vec2* place);

  bool init(int chunkType, int firstLevel);
  // Builds the three locked buttons and, on the last chunk in rank mode, the rank slot.
  void initLevel(int firstLevel, int chunkType);
  // Opens button b: its number, its open look (hard or not) and its tap to the pre-level popup.
  void setLevelOpen(int b);
  // Shows the stars (0..3) of `level` on button b.
  void setStar(int level, int b);
  // Puts the current-level marker on button b (hidden in rank mode).
  void setTip(int b);
  // Takes the marker off button b with an animation (0.5 s).
  void hideTip(int b);
  // Brings the marker onto the newly unlocked button b with an animation, a burst and a ring.
  void showTip(int b);
  // Lets the open levels' buttons take touches exactly when `touchable`; the chunk's index comes in
  // LevelScroll::index_level.
  void setBtnTouchabled(bool touchable);

  // True when this chunk carries the rank slot.
  bool hasRankSlot() const { return rankSlot_; }

  std::string typeName() const override { return "MapNode"; }

  int maxLevel = 1;                            // "maxlevel" when the chunk was created
  int firstLevel = 1;                          // the level of button 0
  engine::ui::ImageView* background = nullptr; // "level/<type>.png", scaled to fill the chunk (owned by the tree)
  engine::Sprite* marker = nullptr;            // the current-level marker (owned by the tree)
  std::array<engine::ui::Button*, 3> buttons{};  // button b is level firstLevel + b (owned by the tree)
  engine::Label* levelLabel = nullptr;         // the number label setLevelOpen made last
  float scaleFactor = kScaleFactor;
  // The level table ("target.xml") could be read when the map was set up; its creator sets it before opening any
  // level. While false no level shows as hard and the chunk never asks for the table, so a missing file is read
  // once a visit, not once a button.
  bool levelTableRead = false;

 private:
  // Button b when it exists (b in 0..2), else null.
  engine::ui::Button* button(int b) const;
  // True when the level of button b is a hard level by its record (levels 1..1750 only, and only with
  // levelTableRead; no record: not hard).
  bool isHard(int b) const;
  // Button b's place in the chunk (its position / scaleFactor).
  engine::Vec2 placeInChunk(int b) const;
  // The marker's endless hop at (x, y) of the chunk.
  void hopAt(const engine::Vec2& at);
  void initRankSlot();

  bool rankSlot_ = false;
};
