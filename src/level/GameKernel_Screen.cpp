// The level screen around the board: backgrounds, the moves panel with its score ring and star marks, the
// labels, the target plank with the mascot, the daily-task board and the pause button; and what the screen shows
// when the moves left change. One build serves every kind of level: it takes the pictures and parts of a look
// (the normal level's is here; the event controller brings its own). The build starts the level start sequence
// (GameKernel_Start.cpp). A missing picture leaves an empty sprite in its place (logged), so the screen's nodes
// always exist; only the mascot may be missing (no skeleton "girl" cached), and then the screen goes without it.
#include <string>

#include "app/AudioUtils.h"
#include "app/Fonts.h"
#include "app/MyUtils.h"
#include "app/SDKUtil.h"
#include "board/BoardLooks.h"
#include "board/GameKernel.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/skeleton.h"
#include "level/ScreenRules.h"
#include "popups/level/LevelPopups.h"
#include "scenes/GameScene.h"
#include "scenes/LevelScene.h"

namespace {

// The level screen's texts: the normal level label's colour, and the width of the other labels' outline, points.
constexpr engine::Color4B kLevelLabelColour{164, 41, 47, 255};
constexpr int kLabelOutline = 3;

// The normal level's screen.
constexpr GameKernel::ScreenLook kLevelLook{"game/banzi.png", "game/shangbg4.png", "game/xiabg.png", true, true, true,
                                            false};

// The five-moves banner: it comes in from the right at this height, stays, and goes back.
constexpr float kFiveMovesY = 900.0f;
constexpr float kFiveMovesOff = 100.0f;
constexpr float kFiveMovesSlide = 0.5f;
constexpr float kFiveMovesStay = 2.0f;
constexpr float kFiveMovesEase = 2.0f;
constexpr int kFiveMovesZ = 200;

// Where the pause button waits until the level start brings it in.
const engine::Vec2 kPauseWaiting(-100.0f, 55.0f);
constexpr int kSideButtonAboveBar = 150;

}  // namespace

engine::Label* GameKernel::screenLabel(const std::string& text, float size, int outline,
                                       const engine::Color4B& colour) {
  engine::Label* label = engine::Label::createWithTTF(text, fonts::kMikado, size);
  if (label != nullptr && outline > 0) label->enableOutline(colour, outline);
  return label;
}

void GameKernel::initUi() {
  const std::string levelText =
      flow::levelLabelText(LevelScene::curLevel, level, engine::KeyValueStore::instance().getInt("rank_level", 1));
  buildScreen(kLevelLook, levelText);
}

void GameKernel::buildScreen(const ScreenLook& look, const std::string& levelText) {
  const float w = visibleSize.width;
  const float h = visibleSize.height;

  engine::Sprite* panel = board::spriteOrEmpty("game/moves.png");
  panel->setAnchorPoint(engine::Vec2(0, 1));
  panel->setPosition(0, h);
  addChild(panel, -1);
  screen.movesPanel = panel;
  if (engine::ProgressTimer* ring = engine::ProgressTimer::create(board::spriteOrEmpty("game/moves1.png"))) {
    ring->setType(engine::ProgressTimer::Type::Radial);
    ring->setReverseDirection(true);
    ring->setAnchorPoint(engine::Vec2(0, 1));
    ring->setPosition(0, panel->getContentSize().height);
    ring->setPercentage(flow::kRingAtStart);
    panel->addChild(ring, 1);
    screen.scoreRing = ring;
  }

  engine::Sprite* plank = board::spriteOrEmpty(look.plank);
  addChild(plank, -1);
  screen.targetPlank = plank;
  // The two markers are never shown: they only fix the places of the task board and the mascot.
  engine::Sprite* food = board::spriteOrEmpty("game/gouliang.png");
  food->setScale(0.6f);
  engine::Sprite* dog = board::spriteOrEmpty("game/xiaogou.png");
  for (engine::Sprite* marker : {food, dog}) {
    marker->setVisible(false);
    marker->setAnchorPoint(engine::Vec2(0.5f, 0));
    addChild(marker, -1);
  }

  engine::Sprite* upper = board::spriteOrEmpty(look.upperBackground);
  upper->setAnchorPoint(engine::Vec2(0.5f, 0));
  upper->setPosition(w / 2, h - upper->getContentSize().height);
  addChild(upper, -20);
  screen.topBarBottom = static_cast<int>(h - upper->getContentSize().height);
  // Side buttons (the coin video) float at the right of the top bar, between the score and the level label.
  screen.sideButtonY = screen.topBarBottom + kSideButtonAboveBar;
  engine::Sprite* lower = board::spriteOrEmpty(look.lowerBackground);
  lower->setAnchorPoint(engine::Vec2(0.5f, 1));
  const engine::Vec2 barBottom(w / 2, static_cast<float>(screen.topBarBottom));
  lower->setPosition(barBottom);
  addChild(lower, -20);
  screen.lowerBackground = lower;
  plank->setPosition(barBottom);

  const float plankY = plank->getPositionY();
  food->setPosition(w - food->getContentSize().width * 0.5f * 0.6f, plankY + 10);
  dog->setPosition(food->getPositionX() - dog->getContentSize().width * 0.6f, plankY + 12);
  screen.mascotX = dog->getPositionX();

  if (look.taskBoard) {
    engine::Sprite* taskBoard = board::spriteOrEmpty("game/banzi22.png");
    taskBoard->setPosition(screen.mascotX / 1.5f, h - 100);
    addChild(taskBoard, -1);
    dailyTask.taskIndicator = taskBoard;
    initTaskBoard();
  }

  mascot = board::cachedSkeleton("girl");
  if (mascot != nullptr) {
    mascot->setAnimation(0, flow::kMascotRest, true);
    mascot->setScale(flow::kMascotScale);
    mascot->setPosition(screen.mascotX, plankY + plank->getContentSize().height / 2 + 2);
    addChild(mascot, -1);
    if (look.mascotMix) mascot->setMix(flow::kMascotRest, flow::kMascotCheer, flow::kMascotMix);
  } else {
    engine::log("GameKernel: no skeleton \"girl\" cached; the level screen has no mascot");
  }

  const flow::ScreenScales scales = flow::screenScales(w);
  upper->setScale(scales.backgrounds);
  lower->setScale(scales.backgrounds);
  panel->setScale(scales.movesPanel);
  if (mascot != nullptr) mascot->setScale(scales.mascot);
  if (look.stretchPlank && scales.plankX != 1.0f) plank->setScaleX(scales.plankX);

  showTarget();

  if (engine::Label* levelLabel = screenLabel(levelText, 26, look.outlinedLevelLabel ? kLabelOutline : 0)) {
    if (!look.outlinedLevelLabel) levelLabel->setTextColor(kLevelLabelColour);
    levelLabel->setAnchorPoint(engine::Vec2(1, 0.5f));
    levelLabel->setPosition(w - 5, static_cast<float>(screen.topBarBottom) + 25);
    addChild(levelLabel, -1, "label_level");
  }
  if (engine::Label* scoreText = screenLabel("Score:0", 26, kLabelOutline)) {
    scoreText->setAnchorPoint(engine::Vec2(1, 0.5f));
    scoreText->setPosition(w - 5, h - 30);
    addChild(scoreText, -1, "m_scoreLabel");
    screen.scoreLabel = scoreText;
  }
  // A versus level has no moves label, star marks or target plates.
  if (levelMode != 1) return;
  if (engine::Label* moves = screenLabel(std::to_string(movesLeft), 54, kLabelOutline)) {
    const engine::Size p = panel->getContentSize();
    moves->setPosition(p.width * 0.41f, p.height * 0.5f);
    panel->addChild(moves, 0);
    screen.movesLabel = moves;
  }
  initStar(panel);
  initTarget();
}

void GameKernel::initStar(engine::Node* node) {
  if (node == nullptr) {
    engine::log("GameKernel: no node for the star marks");
    return;
  }
  const float top = node->getContentSize().height;
  for (std::size_t k = 0; k < flow::kStarMarks.size(); ++k) {
    const flow::StarMarkLook& look = flow::kStarMarks[k];
    engine::Sprite* mark = board::spriteOrEmpty(look.unlit);
    mark->setPosition(look.x, top - look.belowTop);
    mark->setTag(0);
    node->addChild(mark, 99);
    screen.starMarks[k] = mark;
  }
}

void GameKernel::setMove(int moves) {
  if (screen.movesLabel != nullptr) {
    if (flow::fiveMovesBannerDue(moves, bonusMode)) showFiveMovesBanner();
    screen.movesLabel->setString(std::to_string(movesLeft));
  }
  flow::MovesOfferView view;
  view.moves = moves;
  view.bonusMode = bonusMode;
  view.versus = versus;
  view.eventLevel = GameScene::isEventLevel();
  view.level = level;
  view.rankMode = engine::KeyValueStore::instance().getBool("is_rank_model", false);
  if (flow::movesOfferDue(view)) hasVideo(SDKUtil::getInstance()->hasVideo() ? 1 : 0);
}

void GameKernel::showFiveMovesBanner() {
  AudioUtils::playSound("music/5left.mp3");
  engine::Sprite* banner = boardNode != nullptr ? engine::Sprite::create("game/5moves.png") : nullptr;
  if (banner == nullptr) return;
  const float w = visibleSize.width;
  banner->setPosition(w + kFiveMovesOff, kFiveMovesY);
  boardNode->addChild(banner, kFiveMovesZ);
  banner->runAction(engine::Sequence::create(
      {engine::EaseIn::create(engine::MoveTo::create(kFiveMovesSlide, engine::Vec2(w - kFiveMovesOff, kFiveMovesY)),
                              kFiveMovesEase),
       engine::DelayTime::create(kFiveMovesStay),
       engine::EaseOut::create(engine::MoveTo::create(kFiveMovesSlide, engine::Vec2(w + kFiveMovesOff, kFiveMovesY)),
                               kFiveMovesEase),
       engine::RemoveSelf::create()}));
}

void GameKernel::initPause() {
  engine::ui::Button* button = engine::ui::Button::create("level/btn_setting.png", "level/btn_setting.png");
  button->setPosition(kPauseWaiting);
  button->setVisible(false);
  MyUtils::onRelease(button, [this] {
    if (inputEnabled) levelpopups::openSettings(this);
  });
  addChild(button, 0, "pauseButton");
  screen.pauseButton = button;
}
