// The coin shop's set-up, its close from either page and the one-way switch to the full list; see ShopLayer.h.
//
// The close button alone tests LevelScene::rewarding. It is off for the whole switch to the full list, from the
// "More" tap to the switch's last frame: a close during the switch would play its range while the switch's own
// callback still waits, and the popup would never go.
#include "popups/meta/ShopLayer.h"

#include "app/LifeSystem.h"
#include "app/Products.h"
#include "app/PropSystem.h"
#include "app/RewardShow.h"
#include "app/SDKUtil.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/log.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/ShopLayerParts.h"
#include "popups/meta/ShopRules.h"
#include "scenes/LevelScene.h"

#include <cstddef>
#include <string>

namespace {

constexpr int kOpenFrom = 0;
constexpr int kOpenTo = 45;
// Both ranges that leave the first page start at frame 85: the close runs to 135, the switch's way
// out stops at 115. The full list's close, 280 to 325, lies past both callback frames of the
// switch (115 and 255), so playing it does not cross them.
constexpr int kFirstPageCloseFrom = 85;
constexpr int kFirstPageCloseTo = 135;
constexpr int kFullListCloseFrom = 280;
constexpr int kFullListCloseTo = 325;
constexpr int kMoreOutFrom = 85;
constexpr int kMoreOutTo = 115;
constexpr int kMoreInFrom = 175;
constexpr int kMoreInTo = 255;
constexpr const char* kSwitchedKey = "switched";

// The close button's send-off on the first page: up to 1.22 and down to 0.5 in 0.1 s each while it fades in.
constexpr float kCloseButtonStep = 0.1f;
constexpr float kCloseButtonPeak = 1.22f;
constexpr float kCloseButtonEnd = 0.5f;

constexpr const char* kShine = "jiangpingzhanshi02";
constexpr float kLifeTextAbove = 5;
constexpr float kCoinTick = 0.05f;
constexpr float kLivesTick = 1.0f;

// Finds the row by name under the page, then its pay button. A null page or an absent row gives
// null and one log line, so a layout without that row doesn't stop the set-up.
engine::ui::Widget* payButton(const engine::Node* page, const std::string& row) {
  engine::Node* found = page != nullptr ? page->findChild(row) : nullptr;
  if (found == nullptr) {
    engine::log("ShopLayer: no row \"%s\"", row.c_str());
    return nullptr;
  }
  return found->getChildByName<engine::ui::Widget>(shopparts::kPayButton);
}

}  // namespace

ShopLayer* ShopLayer::create() { return engine::createWith<ShopLayer>(); }

// The order matters: initUi needs the rootNode that loadLayout brings, and the show event goes out
// only after both steps succeeded, so a popup that failed to load is not counted as shown.
bool ShopLayer::init() {
  if (!BaseLayer::init()) return false;
  if (!loadLayout(shopparts::kLayout, Fit::Scaled)) return false;
  initUi();
  SDKUtil::getInstance()->addUserEvent("bonus",
                                       LevelScene::myLevelScene != nullptr ? "shop_show_Level" : "shop_show_Game");
  return true;
}

// Runs once per loaded layout: the fit below adds to the present positions and the list's measures
// are taken from the untouched layout, so a second run would shift and shrink things again.
void ShopLayer::initUi() {
  if (rootNode == nullptr) return;
  playRange(kOpenFrom, kOpenTo);
  // A widget that is absent or of another type becomes null here, which is why later uses of these
  // four members test them first.
  firstPage_ = dynamic_cast<engine::ui::ScrollView*>(rootNode->findChild(shopparts::kFirstPage));
  fullList_ = dynamic_cast<engine::ui::ScrollView*>(rootNode->findChild(shopparts::kFullList));
  moreButton_ = dynamic_cast<engine::ui::Button*>(rootNode->findChild("Button_more"));
  closeButton_ = dynamic_cast<engine::ui::Button*>(rootNode->findChild("Button_x"));

  if (engine::Node* bar = rootNode->findChild("dinglan")) {
    coinText = bar->getChildByName<engine::ui::Text>("Text_2");
    lifeTimerText = bar->getChildByName<engine::ui::Text>("Text_4");
    heart = bar->getChildByName<engine::Sprite>("aixin");
  }
  if (heart != nullptr) {
    lifeCountText = heart->getChildByName<engine::ui::Text>("Text_3");
    const engine::Size size = heart->getContentSize();
    // Centred across the heart and 5 above its middle: a heart of 80 x 70 puts the text at (40,
    // 40).
    if (lifeCountText != nullptr) lifeCountText->setPosition(size.width / 2, size.height / 2 + kLifeTextAbove);
  }
  // Starting at the wallet's coins keeps the counter still on opening; updataCoin then climbs only
  // for coins added later.
  shownCoins = PropSystem::getInstance()->coin;
  if (coinText != nullptr) coinText->setString(std::to_string(shownCoins));
  if (lifeCountText != nullptr) lifeCountText->setString(std::to_string(LifeSystem::lives()));

  onTap(closeButton_, Feedback::Popup, [this] { close(); });

  const shoprules::Fit fit = shoprules::fitFor(engine::Director::instance().getVisibleSize().width);
  rootNode->setScale(fit.scale);
  rootNode->setPositionY(rootNode->getPositionY() + fit.rootUp);
  // The button hangs under the scaled root, so its shift is in the root's units: on a 540 wide
  // window it is 320, which the scale 0.75 turns into 240 on screen.
  if (moreButton_ != nullptr) moreButton_->setPositionY(moreButton_->getPositionY() - fit.moreDown);

  // Positions 0, 1 and 3 are the rows "diban_250", "diban_1450" and "diban_6170", selling products
  // 1, 2 and 4.
  for (int position : shoprules::kFirstPagePacks) {
    onTap(payButton(firstPage_, shoprules::packRow(position)), Feedback::Popup, [this, position] { buyPack(position); });
  }
  // The handler keeps the position, not a product: buyFirstPageOffer looks the product up at the
  // tap, so the row sells its successor after a purchase without being wired again.
  for (int position = 0; position < 2; ++position) {
    showFirstPageOffer(position);
    onTap(payButton(firstPage_, position == 0 ? shopparts::kSuperRow : "Special_Sale"), Feedback::Popup,
          [this, position] { buyFirstPageOffer(position); });
  }
  onTap(moreButton_, Feedback::Popup, [this] { showFullList(); });

  if (fullList_ != nullptr) {
    // Must be read before layOutFullList, which sets the container to this height less the hidden
    // rows. Read afterwards, a bought offer's 330 would be taken off twice at the next layout.
    fullListHeight_ = fullList_->getInnerContainerSize().height;
    if (engine::Node* super = fullList_->findChild(shopparts::kSuperRow)) superRowY_ = super->getPositionY();
  }
  layOutFullList();
  // Unlike the first page, each row here is tied to one product for good. The product's name
  // serves both as the row's name and as the user event of the tap.
  for (std::size_t position = 0; position < shoprules::offerProducts.size(); ++position) {
    const int product = shoprules::offerProducts[position];
    const std::string row = products::productName(product);
    onTap(payButton(fullList_, row), Feedback::Popup, [this, product, row] { buyOffer(product, row); });
  }
  for (int position = 0; position < shoprules::kPackCount; ++position) {
    onTap(payButton(fullList_, shoprules::packRow(position)), Feedback::Popup, [this, position] { buyPack(position); });
  }

  // The shine is a child of the popup, not of the scaled root, and waits hidden until buySuccess
  // plays it. The popup's child list keeps it alive; rewardArmature only points to it.
  if (engine::Armature* shine = engine::Armature::create(kShine)) {
    shine->setPosition(rewardshow::windowCentre());
    shine->setVisible(false);
    addChild(shine, shopparts::kShineZ);
    rewardArmature = shine;
  }

  // Fills the timer and the heart at once, as the scheduled call first comes a second later. It
  // also hides the plain count set above when the lives are unlimited.
  updataTime(0);
  schedule([this](float dt) { updataCoin(dt); }, "updataCoin", kCoinTick);
  schedule([this](float dt) { updataTime(dt); }, "updataTime", kLivesTick);
}

void ShopLayer::close() {
  // The flag is tested before settle(), so a tap refused during a reward display leaves the popup
  // unsettled and a later tap can still close it.
  if (LevelScene::rewarding || !settle()) return;
  if (firstPage_ != nullptr) firstPage_->setTouchEnabled(false);
  if (fullList_ != nullptr) fullList_->setTouchEnabled(false);
  // The first page's visibility tells which page is up, since showFullList hides it halfway
  // through the switch. The wrong range would animate the other page's way out.
  if (firstPage_ != nullptr && firstPage_->isVisible()) {
    if (closeButton_ != nullptr) {
      // The two scale steps and the fade both last 0.2 s, so Hide comes once both are done.
      closeButton_->runAction(engine::Sequence::create(
          {engine::Spawn::create({engine::Sequence::create({engine::ScaleTo::create(kCloseButtonStep, kCloseButtonPeak),
                                                            engine::ScaleTo::create(kCloseButtonStep, kCloseButtonEnd)}),
                                  engine::FadeIn::create(2 * kCloseButtonStep)}),
           engine::Hide::create()}));
    }
    playClosing(kFirstPageCloseFrom, kFirstPageCloseTo);
    return;
  }
  playClosing(kFullListCloseFrom, kFullListCloseTo);
}

void ShopLayer::showFullList() {
  // Everything the switch depends on is checked before a button is turned off; returning later
  // would leave the shop with a dead close button.
  if (isSettled() || timeline == nullptr || firstPage_ == nullptr || fullList_ == nullptr) return;
  // "More" is not turned on again, since there is no way back to the first page; the close button
  // returns at frame 255.
  if (moreButton_ != nullptr) moreButton_->setTouchEnabled(false);
  if (closeButton_ != nullptr) closeButton_->setTouchEnabled(false);
  firstPage_->setTouchEnabled(false);
  fullList_->setPosition(firstPage_->getPosition());
  // Two stages: frames 85 to 115 take the first page out, then this callback hides it, registers
  // the end of the second stage and plays 175 to 255. Each callback is registered before its range
  // starts, so its end frame can't pass unheard.
  timeline->addFrameEndCallFunc(kMoreOutTo, BaseLayer::kCloseKey, [this] {
    firstPage_->setVisible(false);
    timeline->addFrameEndCallFunc(kMoreInTo, kSwitchedKey, [this] {
      // If the popup has settled while the switch ran, the button stays off.
      if (closeButton_ != nullptr && !isSettled()) closeButton_->setTouchEnabled(true);
    });
    playRange(kMoreInFrom, kMoreInTo);
  });
  playRange(kMoreOutFrom, kMoreOutTo);
}
