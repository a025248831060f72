// The task chest: the chest of a complete task jumps to the middle, opens at the claim, pays the task's rewards
// and shows one icon for each, then the popup and the map's task button show the next task. The rewards and the
// raised index are written together, in one store write, so a game that ends at any moment afterwards finds the
// chest paid and the next task current; the closing step only shows what that write left.
#include <cstdint>
#include <string>
#include <vector>

#include "app/AudioUtils.h"
#include "app/Fonts.h"
#include "app/MyUtils.h"
#include "app/RewardShow.h"
#include "app/SDKUtil.h"
#include "board/BoardLooks.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/plist.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "popups/meta/RewardTable.h"
#include "popups/meta/TaskLayer.h"
#include "popups/meta/TaskLayerParts.h"
#include "popups/meta/TaskModel.h"
#include "popups/meta/TaskRules.h"
#include "scenes/MapButtonRules.h"
#include "scenes/LevelScene.h"

namespace {

// Plays the chest of a finished task from its jump to the middle until the next task is shown.
// showxiangzi builds the dim, the chest and the claim button; the tap runs claimChest, which calls
// getReward_s after a short wait. That pays and raises the stored index in one write, then
// schedules the reward icons, and closeChest runs from the closing icon or directly. closeChest
// reads the index back from the store, so the payment must come before it. The open chest and the
// dim are found again by name, which lets each step cope with a missing armature.
constexpr const char* kDimName = "task_layer";
constexpr const char* kOpenChestName = "xiangzi_kai";
constexpr const char* kClaimName = "chestClaimButton";
// The z values set what covers what, from the dim up through the jumping chest and claim button,
// the open chest and the shine to the reward icon. The icon must keep the highest one to stay
// readable.
constexpr int kDimZ = 98;
constexpr int kChestZ = 99;
constexpr int kOpenChestZ = 101;
constexpr int kShineZ = 102;
constexpr int kIconZ = 103;
constexpr int kLabelZ = 1;
constexpr std::uint8_t kDimOpacity = 99;
constexpr float kClaimDrop = 250;
constexpr float kIconLift = 80;
constexpr float kChestWait = 0.3f;
constexpr float kChestJump = 1.0f;
constexpr float kChestJumpHeight = 300;
constexpr float kChestScale = 2.8636363f;
constexpr float kClaimReady = 1.0f;  // after the open chest shows
constexpr float kElastic = 0.3f;
constexpr float kElasticSeconds = 1.0f;
constexpr float kGrowWait = 0.2f;  // before a button grows in: the claim, or "Button_ok" back
// Between the claim tap and the payment, which gives the opening movement a head start.
constexpr float kPayDelay = 0.5f;
constexpr float kLabelSize = 30;
const engine::Color4B kOutline = fonts::kTextOutline;

// Movement indexes handed to playWithIndex, so they must follow the order in the armature's data.
// The open chest waits in kWaiting, plays kOpening at the tap and kShowing for a reward icon.
enum ChestMovement { kOpening = 0, kShowing = 1, kWaiting = 2 };

// Takes 1 s whichever way it goes. The callers use the "in" form to shrink a button away and the
// "out" form to bring one in.
engine::FiniteTimeAction* elasticTo(float scale, bool in) {
  engine::ScaleTo* to = engine::ScaleTo::create(kElasticSeconds, scale);
  if (in) return engine::EaseElasticIn::create(to, kElastic);
  return engine::EaseElasticOut::create(to, kElastic);
}

// The reward values of `entry` as the table gives them (all 0 when it cannot be read).
rewards::RewardValues entryValues(const std::string& entry) {
  // Starts at zero, so an unreadable table gives amounts of 0 and not garbage.
  rewards::RewardValues values{};
  engine::Value table;
  if (engine::readPlist(rewards::kRewardTable, table)) rewards::readRewards(table, entry, &values);
  return values;
}

}  // namespace

void TaskLayer::showxiangzi() {
  holdRewarding(true);
  const engine::Vec2 spot = taskparts::chestSpot(winSize);

  engine::ui::Panel* dim = MyUtils::dimPanel(winSize, kDimOpacity);
  dim->setName(kDimName);
  addChild(dim, kDimZ);

  // The chest jumps out of the preview button, whose place it takes; without that button it starts
  // where it will land.
  engine::Vec2 from = spot;
  if (previewButton != nullptr) {
    from = inPopup(previewButton);
    previewButton->setVisible(false);
  }
  engine::Sprite* chest = engine::Sprite::create("task/xiangzi.png");
  // An empty sprite stands in for a missing picture, because the sequence below, which shows the
  // open chest and enables the claim button, runs on this node.
  if (chest == nullptr) chest = engine::Sprite::create();
  chest->setPosition(from);
  addChild(chest, kChestZ);

  chestClaimButton = engine::ui::Button::create(taskparts::kClaimPicture);
  chestClaimButton->setName(kClaimName);
  chestClaimButton->setPosition(winSize.width / 2, winSize.height / 2 - kClaimDrop);
  chestClaimButton->setScale(0);
  addChild(chestClaimButton, kChestZ);
  // The button is added now but takes no taps until the chest has landed and kClaimReady has
  // passed: 0.3 + 1.0 + 1.0 = 2.3 s after the start.
  chestClaimButton->setTouchEnabled(false);
  onTap(chestClaimButton, Feedback::Popup, [this] { claimChest(); });

  if (engine::Armature* open = engine::Armature::create("candyxiangzi21")) {
    open->setName(kOpenChestName);
    open->setPosition(spot);
    open->setVisible(false);
    addChild(open, kOpenChestZ);
  }
  AudioUtils::playSound(taskparts::kChestAppearSound);

  // A local copy, so that the callbacks capture the button itself and not whatever the member
  // holds later.
  engine::ui::Button* claim = chestClaimButton;
  chest->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kChestWait),
       engine::Spawn::create({engine::EaseSineOut::create(engine::JumpTo::create(kChestJump, spot, kChestJumpHeight, 1)),
                              engine::ScaleTo::create(kChestJump, kChestScale)}),
       engine::CallFunc::create([this, claim] {
         // Looked up when needed, since the armature may not have been created; the claim button
         // is enabled either way.
         if (auto* open = dynamic_cast<engine::Armature*>(getChildByName(kOpenChestName))) {
           open->setVisible(true);
           open->getAnimation()->playWithIndex(kWaiting, -1, 1);
         }
         claim->runAction(engine::Sequence::create(
             {engine::DelayTime::create(kClaimReady), engine::CallFunc::create([claim] { claim->setTouchEnabled(true); })}));
       }),
       engine::RemoveSelf::create()}));

  // "Button_ok" shrinks away while the chest jumps; the claim button grows in its place on a clock of its own, so
  // that it comes without "Button_ok" too.
  if (playButton != nullptr) {
    // Gone after 0.3 + 1.0 = 1.3 s. Hide makes sure that the shrunken button is neither drawn nor
    // tappable until claimChest shows it again.
    playButton->runAction(
        engine::Sequence::create({engine::DelayTime::create(kChestWait), elasticTo(0, true), engine::Hide::create()}));
  }
  // The claim button waits 0.3 + 1.0 + 0.2 = 1.5 s, so its growth starts 0.2 s after "Button_ok"
  // has gone.
  claim->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kChestWait + kElasticSeconds + kGrowWait), elasticTo(1, false)}));
}

void TaskLayer::claimChest() {
  AudioUtils::playSound(taskparts::kChestOpenSound);
  // Before anything is scheduled, so that a second tap cannot queue a second payment.
  chestClaimButton->setTouchEnabled(false);
  if (auto* open = dynamic_cast<engine::Armature*>(getChildByName(kOpenChestName))) {
    open->getAnimation()->playWithIndex(kOpening);
  }
  engine::ui::Button* play = playButton;
  // Counted from the tap: payment at 0.5 s, the claim button shrunk by 1.5 s, "Button_ok" visible
  // again at 3.5 s and growing from 3.7 s. All of this runs on the claim button, so removing that
  // button earlier would stop "Button_ok" from coming back.
  chestClaimButton->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kPayDelay), engine::CallFunc::create([this] { getReward_s(); }), elasticTo(0, true),
       engine::DelayTime::create(2.0f), engine::CallFunc::create([play] {
         if (play == nullptr) return;
         play->setVisible(true);
         play->runAction(engine::Sequence::create({engine::DelayTime::create(kGrowWait), elasticTo(1, false)}));
       })}));
}

void TaskLayer::getReward_s() {
  // Read from the store and not from taskIndex, so the payment goes by what is saved at this
  // moment.
  const int index = tasks::storedIndex();
  if (!tasks::isTaskIndex(index)) {
    engine::log("tasks: no task chest at index %d", index);
    // Nothing is paid here, and closeChest, finding the same index out of range, goes on to the
    // final chest.
    closeChest();
    return;
  }
  const std::string place = "bracelet_box_" + std::to_string(index);
  SDKUtil::getInstance()->addUserEvent("bonus", place.c_str());
  const std::string entry = rewards::taskEntry(index);
  std::vector<int> paying;
  {
    // The inner block ends this scope right after the two changes, before the icons are scheduled.
    engine::KeyValueStore::WriteScope oneWrite;
    paying = rewards::grantEntry(entry);
    // After task 8 the index becomes 9, which is no task, and closeChest takes that as the sign to
    // start the final chest.
    engine::KeyValueStore::instance().setInt(tasks::kIndexKey, index + 1);
  }
  // The grant returned the keys it pays but not the amounts, so these are read from the table for
  // the labels.
  const rewards::RewardValues values = entryValues(entry);
  const std::vector<taskrules::IconStep> schedule = taskrules::iconSchedule(paying);
  for (const taskrules::IconStep& step : schedule) {
    const int key = step.key;
    const int amount = values[static_cast<std::size_t>(key)];
    const bool closes = step.closes;
    // Each icon has its own timer on the popup, all counted from now, so no icon depends on the
    // one before it.
    runAction(engine::Sequence::create({engine::DelayTime::create(step.at), engine::CallFunc::create([this, key, amount, closes] {
                                          showRewardIcon(key, amount, closes);
                                        })}));
  }
  // In this case no icon is left to run the closing step, so it is run here; otherwise the dim and
  // the hold on rewarding would stay.
  if (taskrules::closesAtOnce(schedule)) closeChest();
}

void TaskLayer::showRewardIcon(int key, int amount, bool closes) {
  if (auto* open = dynamic_cast<engine::Armature*>(getChildByName(kOpenChestName))) {
    open->getAnimation()->playWithIndex(kShowing);
  }
  AudioUtils::playSound("music/get_prop.mp3");
  const engine::Vec2 at(winSize.width / 2, winSize.height / 2 + kIconLift);
  rewardshow::addShine(this, at, kShineZ, 0.2f, 0, 1.0f, 0.3f);
  engine::Label* label = engine::Label::createWithTTF(taskrules::iconLabel(key, amount), fonts::kMikado, kLabelSize);
  if (label != nullptr) {
    label->enableOutline(kOutline, 3);
    label->setAlignment(engine::TextHAlignment::Center);
  }
  engine::Node* icon = rewardshow::addPicture(this, taskrules::taskRewardIcons[static_cast<std::size_t>(key)].frame,
                                              label, kLabelZ, at, kIconZ, 0.1f);
  std::vector<engine::FiniteTimeAction*> steps;
  if (icon != nullptr) {
    // These steps take 0.2 + 0.2 + 1.2 = 1.6 s before the closing step or the fade.
    steps = {engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f), engine::DelayTime::create(1.2f)};
  } else {
    // Without its picture the icon keeps its time, so that the chest still closes when it should.
    steps = {engine::DelayTime::create(taskrules::kIconSpacing)};
  }
  // Placed before the fade, so the chest and the dim go while the last icon is still fading.
  if (closes) steps.push_back(engine::CallFunc::create([this] { closeChest(); }));
  if (icon != nullptr) {
    steps.push_back(engine::FadeOut::create(0.2f));
    steps.push_back(engine::RemoveSelf::create());
    icon->runAction(engine::Sequence::create(steps));
  } else {
    // With no icon to carry them, the steps run on the popup.
    runAction(engine::Sequence::create(steps));
  }
}

void TaskLayer::closeChest() {
  SDKUtil::getInstance()->addInterstitialEvent(interTaskChest);
  // Gives back the hold that showxiangzi took. If the final chest follows, initdabaoxiang takes a
  // hold of its own.
  holdRewarding(false);
  for (const char* name : {kDimName, kOpenChestName}) {
    // The layout's root bears the dim's name too.
    for (engine::Node* node : getChildren()) {
      if (node != rootNode && node->getName() == name) {
        node->removeFromParent();
        // The removal changes the list being walked, so the loop must stop here at once. The claim
        // button is not among the names because its sequence may still be bringing "Button_ok"
        // back.
        break;
      }
    }
  }
  taskIndex = tasks::storedIndex();
  // After the last task there is no next one to show, so the popup goes straight on to the final
  // chest and leaves the map's button as it is.
  if (!tasks::isTaskIndex(taskIndex)) {
    initdabaoxiang();
    return;
  }
  // Must come before refreshMapButton, which takes the new progress and goal from the members set
  // here.
  showProgress(taskIndex);
  setIconFrame(taskIndex, "");
  if (previewButton != nullptr) previewButton->setVisible(true);
  AudioUtils::playSound("music/collect_complete.mp3");
  flashIcon(taskIndex, engine::Vec2(), 2.0f, 0.7f);
  refreshMapButton(taskIndex);
}

void TaskLayer::refreshMapButton(int task) {
  LevelScene* map = LevelScene::myLevelScene;
  auto* button = map != nullptr ? dynamic_cast<engine::ui::Button*>(map->getChildByName(mapbuttons::kTaskButtonName)) : nullptr;
  if (button == nullptr) return;
  // Stops what still runs on the button from its earlier state, so that it cannot disturb the look
  // set below.
  button->stopAllActions();
  button->loadTextures("level/bunengkaixiangzi.png", "level/bunengkaixiangzi.png");
  // The marks of a ready chest go, and the label, bar and icon of a task in progress come. Each
  // child is looked up separately, so a missing one does not hold up the others.
  for (const char* name : {mapbuttons::kTaskGlow, mapbuttons::kTaskStars, mapbuttons::kTaskChest}) {
    if (engine::Node* child = button->getChildByName(name)) child->setVisible(false);
  }
  if (auto* label = dynamic_cast<engine::Label*>(button->getChildByName(mapbuttons::kTaskLabel))) {
    label->setString(tasks::progressText(progress, goal));
    label->setVisible(true);
  }
  if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(button->getChildByName(mapbuttons::kTaskBar))) {
    bar->setPercent(static_cast<float>(tasks::progressPercent(progress, goal)));
    bar->setVisible(true);
  }
  if (auto* element = dynamic_cast<engine::Sprite*>(button->getChildByName(mapbuttons::kTaskIcon))) {
    element->setTexture(board::pictureName(tasks::kBarIconPicture, task));
    element->setVisible(true);
  }
  if (engine::Node* back = button->getChildByName(mapbuttons::kTaskBarBack)) back->setVisible(true);
}
