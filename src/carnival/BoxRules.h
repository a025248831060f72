// The event map's three reward boxes as plain values: after which event level each one opens, its layout node, the
// pictures of its tip and of its opened state, its opening animation, and what it holds. What a box holds is one
// list of items: each is shown in the box popup (icon, place, label) and granted at the claim, so the popup always
// shows what the claim pays. The event map plays them with nodes (Carnival_Boxes.cpp, Carnival_Tips.cpp).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace boxrules {

constexpr int kBoxes = 3;         // boxes 1 to 3
constexpr int kBoosterSlots = 3;  // booster slots 0..2 of each kind

// What one item of a box is.
enum class Kind {
  Coins,    // coins
  Tool,     // an in-level booster: slot 0..2 = PropSystem::addTool1..addTool3
  OutTool,  // a pre-level booster: slot 0..2 = PropSystem::addOutTool1..addOutTool3
  Lives,    // an unlimited-lives period started or lengthened (LifeSystem::setTwoHour), in seconds
};

// One item of a box: what it grants and how the box popup shows it.
struct Item {
  Kind kind = Kind::Coins;
  int slot = 0;           // the booster's slot 0..2 (Tool, OutTool); 0 otherwise
  int amount = 0;         // coins, boosters, or seconds of unlimited lives
  const char* icon = "";  // the icon on the popup's contents node
  float x = 0;            // the icon's place on the contents node's horizontal axis, points
};

struct Box {
  int number = 0;           // 1..3
  int afterLevel = 0;       // the event level whose win opens it (3, 5, 8); its node also shows the box's tip
  const char* node = "";    // the box's ImageView in "bg2"
  const char* tip = "";     // the tip picture (a picture file)
  const char* opened = "";  // the box's picture once claimed
  int animation = 0;        // the index of its opening animation of "candyhezidakai"
  float tipAnchorX = 0;     // the tip's anchor is (tipAnchorX, 0)
  float autoTipDelay = 0;   // seconds before its automatic tip shows
  std::vector<Item> items;  // in the popup's order, left to right
};

// Everything a claim grants, summed by kind.
struct Grant {
  int coins = 0;
  std::array<int, kBoosterSlots> tools{};     // in-level boosters by slot
  std::array<int, kBoosterSlots> outTools{};  // pre-level boosters by slot
  int livesSeconds = 0;                       // unlimited lives, seconds
};

// The three boxes in box order.
const std::array<Box, kBoxes>& boxes();
// Box `number` (1..3), or null.
const Box* box(int number);
// The box that opens at progress count `count` (the next event level to play): box 1 at 4, box 2 at 6, box 3 at 9;
// null for any other count.
const Box* boxAt(int count);
// The box that opens after event level `level` is won (3, 5, 8), or null.
const Box* boxAfter(int level);

// The progress count at which `box` opens: the level after its level.
int openCount(const Box& box);
// The label under an item's icon: "x<amount>", or the minutes and seconds of an unlimited-lives period ("30:00").
std::string itemLabel(const Item& item);
// What a claim of `box` grants.
Grant grantOf(const Box& box);

}  // namespace boxrules
