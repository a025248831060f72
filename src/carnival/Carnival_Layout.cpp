// The event map's layout: "jiannianhua/shouye.csb" with its opening timeline, its named nodes and its fit to the
// screen.
#include "carnival/Carnival.h"

#include <string>

#include "app/DesignSize.h"
#include "carnival/BoxRules.h"
#include "engine/director.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/widgets.h"

namespace {

constexpr const char* kLayout = "jiannianhua/shouye.csb";
constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 125;

// Passes a null parent through as null, so nested lookups can be chained: without "bg1",
// everything sought below it becomes null too.
template <typename T>
T* childOf(const engine::Node* parent, const char* name) {
  return parent != nullptr ? parent->getChildByName<T>(name) : nullptr;
}

}  // namespace

// Fails only when the layout itself cannot be created, and then before any ui field is set. A
// missing named node still gives true and leaves its pointer null, so users of the ui fields have
// to check them.
bool Carnival::loadLayout() {
  engine::Node* root = engine::LayoutLoader::createNode(kLayout);
  if (root == nullptr) {
    engine::log("Carnival: no layout \"%s\"", kLayout);
    return false;
  }
  addChild(root);
  if (engine::Timeline* line = engine::LayoutLoader::createTimeline(kLayout)) {
    root->runAction(line);
    // The false plays the opening frames 0 to 125 once instead of looping them.
    line->gotoFrameAndPlay(kOpenFrom, kOpenTo, false);
  }
  ui.root = root;
  ui.bg1 = childOf<engine::ui::Widget>(root, "bg1");
  ui.bg2 = childOf<engine::ui::Widget>(root, "bg2");
  ui.countdown = childOf<engine::ui::Text>(childOf<engine::Node>(ui.bg1, "shijian"), "Text");
  ui.background = childOf<engine::Node>(ui.bg1, "beijing1231");
  ui.shop = childOf<engine::ui::Button>(ui.bg1, "Button_shop");
  ui.coinLabel = childOf<engine::ui::Text>(ui.shop, "Text");
  ui.play = childOf<engine::ui::Button>(ui.bg1, "Button_play");
  ui.free = childOf<engine::ui::Button>(ui.bg1, "Button_free");
  ui.close = childOf<engine::ui::Button>(ui.bg1, "Button_x");
  ui.tickets = childOf<engine::ui::Text>(ui.bg2, "Text_1");
  for (const boxrules::Box& box : boxrules::boxes()) {
    ui.boxes[static_cast<std::size_t>(box.number)] = childOf<engine::Node>(ui.bg2, box.node);
  }
  // Slots are indexed by the level number itself, so level 1 is levels[1] and slot 0 is not filled
  // here.
  for (int level = 1; level <= kLevels; ++level) {
    ui.levels[level] = childOf<engine::Node>(ui.bg2, ("guanqia_" + std::to_string(level)).c_str());
  }

  const engine::Size window = engine::Director::instance().getWinSize();
  if (window.width < design::kWidth) {
    const float scale = window.width / design::kWidth;
    root->setScale(scale);
    // Shifts by half the height lost to scaling: at scale 0.9 that is 0.05 of the design height.
    root->setPositionY((1 - scale) * design::kHeight * 0.5f);
  } else {
    // At the design width or wider the root keeps its scale and moves right by half the extra
    // width; only the background grows, by the width ratio. At exactly the design width the shift
    // is 0 and the ratio 1.
    root->setPositionX((window.width - design::kWidth) / 2);
    if (ui.background != nullptr) ui.background->setScale(window.width / design::kWidth);
  }
  return true;
}
