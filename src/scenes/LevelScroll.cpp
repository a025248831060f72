// The level map scroll: its set-up, the drum placement and the chunk window on every move, the unlocking of a
// newly won level and the after-win step; see LevelScroll.h.
#include "scenes/LevelScroll.h"

#include "board/TargetUtils.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scroll_view.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/RewardTable.h"
#include "popups/meta/TaskModel.h"
#include "scenes/LevelScene.h"
#include "scenes/MapNode.h"

// Drives the level map from an invisible scroll view whose position decides where the separately
// parented chunks stand. initUi builds the chunks around the highest level, and later container
// moves place, create and drop them through scrollViewMoveCallback. The chunks array is the shared
// state: a null slot means no chunk stands there, so lookups must allow for null. After a win, the
// static flags unlockNew and playNext start two delayed steps, openNextlevel and
// leadOnToNextLevel, which clear them.
int LevelScroll::index_level = 0;

namespace {

using maprules::kChunkCount;

constexpr int kScrollViewZ = 1000;
constexpr int kTopChunkZ = 100;   // chunk j sits at z 100 - j: lower chunks over higher ones
// A window 640 wide gets a view 800 wide.
constexpr float kScrollWidthFactor = 0.8f;  // the view is W / 0.8 wide
// The levels after whose win the map opens no pre-level popup by itself.
bool leadsOnByItself(int level) { return level != 6 && level != 7 && level != 46; }

}  // namespace

LevelScroll* LevelScroll::create() { return engine::createWith<LevelScroll>(); }

bool LevelScroll::init() {
  if (!Layer::init()) return false;
  index_level = 0;
  // This and levelTableRead must be set before initUi, which reads the first directly and the
  // second through makeChunk.
  maxLevel = maprules::readMaxLevel();
  // Asked once a visit: a table that cannot be read now is not read again for every button that opens.
  levelTableRead = TargetUtils::getLevels() != nullptr;
  if (!levelTableRead) engine::log("map: the level table cannot be read; no level shows as hard on this visit");
  initUi();
  return true;
}

// During init the scroll has no parent yet, so the cast gives null and the static scene is used.
// That may be null too, so callers test the result.
LevelScene* LevelScroll::mapScene() const {
  LevelScene* scene = dynamic_cast<LevelScene*>(getParent());
  return scene != nullptr ? scene : LevelScene::myLevelScene;
}

// Stores the new chunk in its slot. On failure it returns null and leaves the slot as it was.
MapNode* LevelScroll::makeChunk(int j) {
  const engine::Size visible = engine::Director::instance().getVisibleSize();
  MapNode* chunk = MapNode::create(maprules::chunkType(j), j * maprules::kLevelsPerChunk + 1);
  if (chunk == nullptr) return nullptr;
  chunk->levelTableRead = levelTableRead;
  chunk->setAnchorPoint(engine::Vec2(0.5f, 0));
  chunk->setPosition(visible.width / 2, 0);
  addChild(chunk, kTopChunkZ - j);
  chunks[j] = chunk;
  return chunk;
}

int LevelScroll::liveChunks() const {
  int live = 0;
  for (MapNode* chunk : chunks) live += chunk != nullptr ? 1 : 0;
  return live;
}

// Null for a level below 1, for one past the last chunk, and for one whose chunk is not standing
// at the moment.
MapNode* LevelScroll::chunkForLevel(int level) const {
  if (level < 1) return nullptr;
  const int j = maprules::chunkOf(level);
  return j < kChunkCount ? chunks[j] : nullptr;
}

void LevelScroll::initUi() {
  const engine::Size visible = engine::Director::instance().getVisibleSize();
  const float W = visible.width;
  const float H = visible.height;
  engine::log("size : %f ,%f", static_cast<double>(W), static_cast<double>(H));

  scrollView = engine::ui::ScrollView::create();
  scrollView->setPosition(W / 2, 0);
  scrollView->setAnchorPoint(engine::Vec2(0.5f, 0));
  scrollView->setContentSize(engine::Size(W / kScrollWidthFactor, H));
  scrollView->setInnerContainerSize(engine::Size(W / kScrollWidthFactor, maprules::kContentHeight));
  // The chunks are children of this layer, below the scroll view, so touches must pass through it
  // to reach their buttons. It is drawn with opacity 0 because it serves for scrolling alone.
  scrollView->setSwallowTouches(false);
  scrollView->setOpacity(0);
  scrollView->addEventListener([this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    scrollViewMoveCallback(sender, static_cast<int>(type));
  });
  addChild(scrollView, kScrollViewZ);

  // Moves with the scrolled content and gives scrollViewMoveCallback a fixed point to measure
  // from.
  anchorNode = engine::Node::create();
  anchorNode->setPosition(W / 2, 0);
  scrollView->addChild(anchorNode);
  scrollView->jumpToBottom();

  // Copied once so that the buttons, the stars and the marker below agree on whether an unlock is
  // pending.
  const bool unlocking = LevelScene::unlockNew;
  for (int j = 0; j < kChunkCount; ++j) {
    chunks[j] = nullptr;
    if (!maprules::inSetupWindow(j, maxLevel)) continue;
    MapNode* chunk = makeChunk(j);
    if (chunk == nullptr) continue;
    for (int b = 0; b < maprules::kLevelsPerChunk; ++b) {
      const int level = chunk->firstLevel + b;
      if (level > maxLevel) break;
      // The new level stays closed for now. With maxLevel 12, button 12 is skipped and 11 opens
      // without stars; openNextlevel adds the stars after 1 s and opens 12 a second later. The
      // hold taken here is given back at the end of that step.
      if (level == maxLevel && unlocking) {
        if (LevelScene* map = mapScene()) map->holdShield(true);
        scheduleOnce([this](float dt) { openNextlevel(dt); }, 1.0f, "openNextlevel");
        continue;
      }
      chunk->setLevelOpen(b);
      if (!(level == maxLevel - 1 && unlocking)) chunk->setStar(level, b);
    }
  }
  scrollView->jumpToBottom();

  const bool afterWin = LevelScene::playNext;
  const int marked = maprules::markerLevel(afterWin, unlocking, maxLevel);
  if (MapNode* chunk = chunkForLevel(marked)) chunk->setTip(maprules::buttonOf(marked));
  if (afterWin) {
    // These defaults differ on purpose: with no task being counted, progress != goal holds and the
    // pre-level popup is not held back.
    int goal = 999;
    int progress = 0;
    const int index = tasks::storedIndex();
    if (index <= tasks::kAllChestsPaid && maxLevel >= tasks::kFirstCountingLevel) {
      const int task = tasks::shownTask(index);
      goal = rewards::taskGoal(task);
      progress = engine::KeyValueStore::instance().getInt(tasks::progressKey(task), 0);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([this, progress, goal] {
      leadOnToNextLevel(progress, goal);
    })));
  }
  scrollView->jumpToPercentVertical(maprules::firstScrollPercent(afterWin, LevelScene::curLevel, maxLevel));
}

// Opens the popup unless propshow is already set, as playTaskReward does, or the task's progress
// has just met its goal. playNext is cleared either way, so the step is not repeated.
void LevelScroll::leadOnToNextLevel(int progress, int goal) {
  if (!LevelScene::propshow) {
    if (leadsOnByItself(LevelScene::curLevel) && progress != goal) {
      metapopups::openPreLevel(LevelScene::myLevelScene);
    }
    LevelScene::propshow = true;
  }
  LevelScene::playNext = false;
}

void LevelScroll::scrollViewMoveCallback(engine::Ref*, int eventType) {
  if (eventType != static_cast<int>(engine::ui::ScrollView::EventType::ContainerMoved)) return;
  // The listener is attached before anchorNode exists, so a move during set-up may arrive too
  // early.
  if (anchorNode == nullptr || scrollView == nullptr) return;
  const engine::Size visible = engine::Director::instance().getVisibleSize();
  const float W = visible.width;
  const float H = visible.height;
  // The content height at the window's bottom edge: with this layer at the window's origin and the
  // container at -300, s is 300.
  const float s = anchorNode->convertToNodeSpaceAR(engine::Vec2(W / 2, 0)).y;
  const float cy = scrollView->getInnerContainer()->getPositionY();
  const int c = maprules::viewChunk(cy);
  for (int j = 0; j < kChunkCount; ++j) {
    MapNode* chunk = chunks[j];
    if (chunk == nullptr) {
      if (!maprules::createdOnMove(j, c, cy)) continue;
      chunk = makeChunk(j);
      if (chunk == nullptr) continue;
      // A chunk made here gets its stars at once, including those of maxLevel, unlike in initUi,
      // where a pending unlock holds some back.
      for (int b = 0; b < maprules::kLevelsPerChunk && chunk->firstLevel + b <= maxLevel; ++b) {
        chunk->setLevelOpen(b);
        chunk->setStar(chunk->firstLevel + b, b);
      }
    }
    // Also applied to a chunk made just above, which makeChunk left at y 0 and which needs its
    // proper place before it is seen.
    const maprules::DrumPlace place = maprules::drumPlace(s, j, H);
    chunk->setPosition(W / 2, place.y);
    chunk->setScale(place.scale);
    chunk->setVisible(place.visible);
    index_level = j;
    chunk->setBtnTouchabled(maprules::chunkTouchable(j, c));
    // Comes last because the chunk is used up to here. The slot must be cleared with it, or later
    // moves and chunkForLevel would use a removed chunk.
    if (maprules::droppedOnMove(j, c, cy, maxLevel)) {
      chunk->removeFromParent();
      chunks[j] = nullptr;
    }
  }
}

void LevelScroll::openNextlevel(float) {
  const int m = maxLevel;
  LevelScene::unlockNew = false;
  // The won level may lie in a different chunk from the new one, and for m = 1 the lookup of level
  // 0 gives null.
  if (MapNode* won = chunkForLevel(m - 1)) {
    won->hideTip(maprules::buttonOf(m - 1));
    won->setStar(m - 1, maprules::buttonOf(m - 1));
  }
  // The chunk is looked up again after the wait, not captured, since a scroll move may have
  // dropped it. The release stands outside that test, so touches come back even when the chunk is
  // gone.
  runAction(engine::Sequence::create(
      engine::DelayTime::create(1.0f), engine::CallFunc::create([this, m] {
        if (MapNode* opened = chunkForLevel(m)) {
          opened->setLevelOpen(maprules::buttonOf(m));
          opened->showTip(maprules::buttonOf(m));
        }
      }),
      engine::DelayTime::create(0), engine::CallFunc::create([this] {
        if (LevelScene* map = mapScene()) map->holdShield(false);
      })));
}
