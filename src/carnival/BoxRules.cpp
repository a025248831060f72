// The reward boxes' table; see BoxRules.h.
#include "carnival/BoxRules.h"

#include "level/HandOffRules.h"

namespace boxrules {

namespace {

constexpr const char* kCoinIcon = "level/jinbi.png";
constexpr const char* kLivesIcon = "level/aixin2.png";

// The four makers fill Item in its declared field order. Coins and lives leave the slot at 0, and
// each booster item counts as one piece.
Item coins(int amount, float x) { return Item{Kind::Coins, 0, amount, kCoinIcon, x}; }
Item tool(int slot, const char* icon, float x) { return Item{Kind::Tool, slot, 1, icon, x}; }
Item outTool(int slot, const char* icon, float x) { return Item{Kind::OutTool, slot, 1, icon, x}; }
Item lives(int seconds, float x) { return Item{Kind::Lives, 0, seconds, kLivesIcon, x}; }

// Guards the grant's arrays: a negative slot cast to std::size_t would become a huge index.
bool validSlot(int slot) { return slot >= 0 && slot < kBoosterSlots; }

}  // namespace

const std::array<Box, kBoxes>& boxes() {
  // Built on the first call and kept until exit, so pointers into it stay valid. Rows must stay in
  // number order, because box() finds box n at index n - 1.
  static const std::array<Box, kBoxes> table{{
      {1, 3, "lihe1_121", "jiannianhua/shouye/qiaokedouli1.png", "jiannianhua/shouye/lihe1_2.png", 0, 0.75f, 1.0f,
       {tool(0, "box/tool_1.png", -70), coins(50, 70)}},
      {2, 5, "lihe3_122", "jiannianhua/shouye/qiaokedouli2.png", "jiannianhua/shouye/lihe3_2.png", 1, 0.75f, 1.5f,
       {outTool(2, "play/out_tool3.png", -120), tool(0, "box/tool_1.png", 0), coins(100, 120)}},
      {3, 8, "lihe2_123", "jiannianhua/shouye/qiaokedouli3.png", "jiannianhua/shouye/lihe2_2.png", 2, 0.73f, 2.0f,
       {lives(1800, -220), tool(2, "box/tool_3.png", -110), outTool(0, "play/out_tool1.png", 0),
        outTool(1, "play/out_tool2.png", 110), coins(150, 220)}},
  }};
  return table;
}

const Box* box(int number) {
  if (number < 1 || number > kBoxes) return nullptr;
  return &boxes()[static_cast<std::size_t>(number - 1)];
}

const Box* boxAt(int count) {
  // Opening counts must differ between boxes, since the first match wins.
  for (const Box& b : boxes()) {
    if (openCount(b) == count) return &b;
  }
  return nullptr;
}

// Winning level 5 makes the count 6, which is box 2's opening count; level 4 gives 5 and no box.
const Box* boxAfter(int level) { return boxAt(level + 1); }

int openCount(const Box& box) { return box.afterLevel + 1; }

std::string itemLabel(const Item& item) {
  return item.kind == Kind::Lives ? flow::livesText(item.amount) : flow::amountText(item.amount);
}

// Box 3 sums to 150 coins, 1800 seconds, tools {0, 0, 1} and outTools {1, 1, 0}.
Grant grantOf(const Box& box) {
  Grant grant;
  for (const Item& item : box.items) {
    switch (item.kind) {
      case Kind::Coins:
        grant.coins += item.amount;
        break;
      case Kind::Tool:
        // A slot outside 0..2 adds nothing to the grant.
        if (validSlot(item.slot)) grant.tools[static_cast<std::size_t>(item.slot)] += item.amount;
        break;
      case Kind::OutTool:
        if (validSlot(item.slot)) grant.outTools[static_cast<std::size_t>(item.slot)] += item.amount;
        break;
      case Kind::Lives:
        grant.livesSeconds += item.amount;
        break;
    }
  }
  return grant;
}

}  // namespace boxrules
