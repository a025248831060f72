// The reward displays' nodes; see RewardShow.h.
#include "app/RewardShow.h"

#include "app/Fonts.h"
#include "app/MyUtils.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/widgets.h"

#include <cstdint>

namespace rewardshow {

namespace {

// Builds short-lived display nodes and gives each moving one a single action sequence that ends in
// RemoveSelf, so no caller has to clean up. showItem combines the shine and the picture with its
// label at the window's centre, and returns a duration from which a caller can time what follows.
// The constants here set the fixed steps, while stays and rests come from the caller.
constexpr float kItemShineStart = 0.2f;
constexpr float kItemShineFade = 0.3f;
constexpr float kItemScale = 0.4f;
constexpr float kItemPeak = 1.2f;
constexpr float kItemStep = 0.2f;
constexpr float kDimFade = 0.2f;
constexpr const char* kShine = "jiangpingzhanshi02";
constexpr float kShineGrow = 0.3f;
constexpr std::uint8_t kShineOpacity = 255;

constexpr int kAmountSize = 36;
constexpr int kAmountOutline = 3;

}  // namespace

std::string amountText(int amount) { return "x" + std::to_string(amount); }

engine::Label* amountLabel(const std::string& text) {
  engine::Label* label = engine::Label::createWithTTF(text, fonts::kMikado, kAmountSize);
  // A failed font load skips the outline and passes the null on, which addPicture accepts as no
  // label.
  if (label != nullptr) label->enableOutline(fonts::kTextOutline, kAmountOutline);
  return label;
}

engine::Vec2 windowCentre() {
  const engine::Size window = engine::Director::instance().getVisibleSize();
  return engine::Vec2(window.width / 2, window.height / 2);
}

engine::ui::Panel* addDim(engine::Node* parent, const engine::Size& size, int z, float stay, std::uint8_t opacity,
                          float linger) {
  engine::ui::Panel* dim = MyUtils::dimPanel(size, opacity);
  parent->addChild(dim, z);
  // The fade changes only the opacity, so the panel remains a child of the parent until
  // RemoveSelf. With a stay of 1 s and a linger of 0.5 s it is gone after 1 + 0.2 + 0.5 = 1.7 s.
  dim->runAction(engine::Sequence::create({engine::DelayTime::create(stay), engine::FadeOut::create(kDimFade),
                                           engine::DelayTime::create(linger), engine::RemoveSelf::create()}));
  return dim;
}

engine::Node* addShine(engine::Node* parent, const engine::Vec2& at, int z, float startScale, float wait, float stay,
                       float fade) {
  engine::Armature* shine = engine::Armature::create(kShine);
  if (shine == nullptr) return nullptr;
  shine->setPosition(at);
  shine->setScale(startScale);
  shine->setOpacity(kShineOpacity);
  parent->addChild(shine, z);
  // The looping movement has no end of its own; the sequence below is what takes the shine away.
  shine->getAnimation()->playWithIndex(0, -1, 1);
  shine->runAction(engine::Sequence::create({engine::DelayTime::create(wait), engine::ScaleTo::create(kShineGrow, 1.0f),
                                             engine::DelayTime::create(stay), engine::FadeOut::create(fade),
                                             engine::RemoveSelf::create()}));
  return shine;
}

engine::Sprite* addPicture(engine::Node* parent, const std::string& picture, engine::Node* label, int labelZ,
                           const engine::Vec2& at, int z, float scale) {
  engine::Sprite* item = engine::Sprite::create(picture);
  if (item == nullptr) return nullptr;
  item->setPosition(at);
  item->setScale(scale);
  // The label is a child of the picture, so without cascading a fade of the picture would leave
  // the amount fully visible until both are removed.
  item->setCascadeOpacityEnabled(true);
  parent->addChild(item, z);
  if (label != nullptr) {
    // The position is in the picture's own unscaled space: for a picture 200 wide the label sits
    // at x = 100 on its bottom edge, and it then scales along with the picture.
    label->setPosition(item->getContentSize().width / 2, 0);
    item->addChild(label, labelZ);
  }
  return item;
}

// With the default rest of 0.9 s this is 2 * 0.2 + 0.9 = 1.3 s. The fade is left out, so something
// started at that moment overlaps the last 0.2 s of the picture.
float itemSeconds(const Item& item) { return 2 * kItemStep + item.rest; }

float showItem(engine::Node* popup, const Item& item) {
  const engine::Vec2 at = windowCentre();
  // The result is not needed: a missing armature only loses the shine, and the picture still
  // appears.
  addShine(popup, at, item.shineZ, kItemShineStart, 0, item.shineStay, kItemShineFade);
  engine::Sprite* picture = addPicture(popup, item.picture, item.label, item.labelZ, at, item.pictureZ, kItemScale);
  if (picture != nullptr) {
    picture->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kItemStep, kItemPeak), engine::ScaleTo::create(kItemStep, 1),
         engine::DelayTime::create(item.rest), engine::FadeOut::create(kItemFade), engine::RemoveSelf::create()}));
  }
  // The time is the same when the picture is missing, so a caller's schedule does not shift.
  return itemSeconds(item);
}

}  // namespace rewardshow
