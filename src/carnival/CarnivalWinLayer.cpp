// The event win popup's building, its data and its way out: the layout and its buttons, the stars, the reward and
// the run's progress, the offers button, the closing stars and the return to the event map. The top bar is in
// CarnivalWinLayer_Top.cpp, the double video and the collect in CarnivalWinLayer_Coins.cpp.
#include "carnival/CarnivalWinLayer.h"

#include <string>

#include "app/AudioUtils.h"
#include "app/SDKUtil.h"
#include "carnival/Carnival.h"
#include "carnival/CarnivalRules.h"
#include "carnival/CarnivalWinRules.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/clock.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/widgets.h"
#include "popups/level/WinLayout.h"
#include "popups/level/WinOffers.h"
#include "popups/level/WinRules.h"
#include "scenes/JumpScene.h"

namespace {

constexpr const char* kTickKey = "carnival_win_updataani";

}  // namespace

CarnivalWinLayer* CarnivalWinLayer::create() { return engine::createWith<CarnivalWinLayer>(); }

bool CarnivalWinLayer::init() {
  if (!BaseLayer::init()) return false;
  dimLayer->setOpacity(winlayout::kDimOpacity);
  Carnival::m_isfree = false;
  // Without its layout or its collect button the popup would hold the level with no way on.
  if (!initUi()) return false;
  initTop();
  setCascadeOpacityEnabled(true);
  observeVideo([this](engine::Ref*) {
    if (takeVideoAnswer(videoCarnivalDouble)) videoResult();
  });
  return true;
}

bool CarnivalWinLayer::initUi() {
  if (!loadLayout(winlayout::kFile, Fit::Scaled)) return false;
  playRange(winlayout::kOpenFrom, winlayout::kOpenTo);
  if (engine::Node* particle = rootNode->getChildByName("Particle_5")) particle->setLocalZOrder(winlayout::kParticleZ);
  panel_ = wincoins::findPanel(rootNode);
  nextButton_ = rootNode->getChildByName<engine::ui::Button>("Button_next");
  doubleButton_ = rootNode->getChildByName<engine::ui::Button>("Button_5");
  offersButton_ = rootNode->getChildByName<engine::ui::Button>("Button_1");
  // Only this button is required. The double button may be missing, and the code that uses it
  // checks for null.
  if (nextButton_ == nullptr) {
    engine::log("CarnivalWinLayer: the layout \"%s\" has no \"Button_next\"", winlayout::kFile);
    return false;
  }
  onTap(nextButton_, Feedback::Plain, [this] { collect(); });
  winoffers::arm(this, offersButton_);
  return true;
}

void CarnivalWinLayer::setData(int stars, int /*score*/) {
  stars_ = stars;
  // Without the armature the win still goes on: the star sound plays, and close() waits on the
  // popup instead.
  if (engine::Armature* armature = engine::Armature::create("winstar")) {
    armature->setPosition(0, winlayout::kStarY);
    (rootNode != nullptr ? rootNode : static_cast<engine::Node*>(this))->addChild(armature, winlayout::kStarZ);
    starArmature_ = armature;
  }
  engine::clock::seedRandom();
  // Nothing is in flight yet, so the label heads for the full wallet. When collect() adds 20 to a
  // wallet of 100, it also sets pendingCoins_ to 20, so this same tick still aims at 100 and rises
  // only as coins land.
  updataani(0);
  schedule([this](float dt) { updataani(dt); }, kTickKey, winlayout::kTickSeconds);
  if (const char* movement = winrules::starMovement(stars)) {
    if (starArmature_ != nullptr) starArmature_->getAnimation()->play(movement);
    AudioUtils::playSound(winrules::starSound(stars));
  }

  // Until this is set the reward is 0, and collect() would pay nothing and go straight to close().
  reward_ = carnivalwin::kReward;
  if (panel_.text != nullptr) panel_.text->setString(winrules::coinText(reward_));

  // The flag and the count work together: after level 3 the stored count is 4, one above
  // g_curLevel, which is what mapView needs to see a fresh win. Level 8 stores 9, the completed
  // run. Both are set here rather than in collect(), so the progress does not depend on the coins
  // being collected.
  Carnival::m_playNext = true;
  engine::KeyValueStore::instance().setInt(carnivalrules::kLevelKey, Carnival::g_curLevel + 1);
  SDKUtil::getInstance()->addUserEvent("bonus", ("carnival_win_" + std::to_string(Carnival::g_curLevel)).c_str());

  engine::log(" CarnivalWinLayer::hasVideo");
  hasVideo(SDKUtil::getInstance()->hasVideo());
}

// Reached from collect(), either directly when there is no reward or when the last flying coin
// lands, so the wallet has already been credited by then.
void CarnivalWinLayer::close() {
  const carnivalwin::Closing closing = carnivalwin::closing(stars_);
  if (closing.movement == nullptr) {
    gotoNext();
    return;
  }
  engine::FiniteTimeAction* wait = engine::DelayTime::create(closing.delay);
  // The popup itself runs the same delay when there is no armature to carry it, so the timing of
  // the way out does not change.
  if (starArmature_ == nullptr) {
    runAction(engine::Sequence::create(wait, engine::CallFunc::create([this] { gotoNext(); })));
    return;
  }
  starArmature_->getAnimation()->play(closing.movement);
  // The armature carries its own wait and is removed at the end of the sequence. The member is
  // cleared before that, as starArmature() would otherwise return a pointer to a removed node.
  starArmature_->runAction(engine::Sequence::create({wait, engine::CallFunc::create([this] {
                                                       starArmature_ = nullptr;  // it goes now
                                                       gotoNext();
                                                     }),
                                                     engine::RemoveSelf::create()}));
}

void CarnivalWinLayer::gotoNext() {
  if (doubleButton_ != nullptr) doubleButton_->setTouchEnabled(false);
  playClosing(winlayout::kCloseFrom, winlayout::kCloseTo, [] { JumpScene::leaveTo(&Carnival::createScene); });
}
