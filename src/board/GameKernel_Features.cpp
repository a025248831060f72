// The set-up of cell features: the board's and the mascot's touch listeners and the pictures that show what
// the map recorded in the grids (conveyors, task items, teleports, sugar backgrounds, dye cells, double tiles).
#include <algorithm>
#include <cstdlib>

#include "app/AudioUtils.h"
#include "board/BoardLooks.h"
#include "board/GameKernel.h"
#include "engine/action_instant.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/skeleton.h"

// Connects touches to the board and the mascot, and turns the grids the map filled into nodes on
// tileLayer and boardNode. The grids must be filled before the pictures are built, since they are
// read once. Along the way the set-up leaves state for play: movingBoard, hasDye, taskItemCount
// and, in doubleSprites, the markers doDouble turns. The mascot stands apart: onMascotTouch plays
// one of two reactions and holds mascotBusy until its timer ends.
void GameKernel::initListen() {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchesBegan(t, e); };
  listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchesMoved(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchesEnded(t, e); };
  // A cancelled touch ends like a lifted one, so the board does not wait for a finger that is gone.
  listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchesEnded(t, e); };
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, this);
}

void GameKernel::initMoveBoard() {
  // Paths and steps count from 1 here and from 0 in the arrays. The second limit keeps a recorded
  // count larger than the arrays from reading past their end.
  for (int a = 1; a <= conveyorPathCount && a <= board::kConveyorPaths; ++a) {
    const std::size_t path = static_cast<std::size_t>(a - 1);
    for (int b = 1; b <= conveyorPathLength[path] && b <= board::kConveyorSteps; ++b) {
      const CellPair cell = conveyorPaths[path][static_cast<std::size_t>(b - 1)];
      const int c = static_cast<int>(cell.first);
      const int r = static_cast<int>(cell.second);
      // inGrid comes first because cellAt needs a cell inside the grid. Cells with a kind other
      // than 0 get no picture and do not set movingBoard.
      if (!board::inGrid(c, r) || cellKind[cellAt(c, r)] != 0) continue;
      engine::Sprite* bg = engine::Sprite::create("box/move_bg.png");
      // The path exists whether or not its picture does.
      movingBoard = true;
      if (bg == nullptr) continue;
      tileLayer->addChild(bg, board::layer::kFeature, board::conveyorStepName(a - 1, b - 1));
      bg->setPosition(getPoint(c, r));
    }
  }
}

void GameKernel::initOrange() {
  // This becomes the highest group number on the map, not the number of groups: groups 1 and 3
  // alone give 3, and the loop below also visits 2.
  taskItemCount = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) taskItemCount = std::max(taskItemCount, taskGroup[cellAt(c, r)]);
  }
  for (int n = 1; n <= taskItemCount; ++n) {
    int picture = 0;
    bool found = false;
    engine::Vec2 sum;
    int count = 0;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        const std::size_t i = cellAt(c, r);
        if (taskGroup[i] != n) continue;
        // The first cell met, by lowest row and then lowest column, chooses the picture for the
        // whole group.
        if (!found) picture = taskType[i];
        found = true;
        sum = sum + getPoint(c, r);
        ++count;
      }
    }
    engine::Sprite* item = engine::Sprite::create(board::pictureName("box/task_%d.png", picture));
    if (item == nullptr) continue;
    boardNode->addChild(item, 3, "orange_" + std::to_string(n));
    // The mean of the cell centres puts one picture over the middle of its group: for a two by two
    // group that is the corner the four cells share. The count test avoids dividing by zero for a
    // number no cell carries.
    item->setPosition(count > 0 ? engine::Vec2(sum.x / static_cast<float>(count), sum.y / static_cast<float>(count))
                                : engine::Vec2());
    board::fadeInAfterIntro(item);
  }
}

void GameKernel::initTpHole() {
  for (int c = 0; c < board::kMaxCols; ++c) {
    for (int r = 0; r < board::kMaxRows; ++r) {
      const std::size_t i = cellAt(c, r);
      const bool entrance = teleportIn[i] > 0;
      const bool exit = teleportOut[i] > 0;
      for (int side = 0; side < 2; ++side) {
        if (!(side == 0 ? entrance : exit)) continue;
        engine::Armature* arrow = engine::Armature::create("sanjiaojiantou");
        if (arrow == nullptr) continue;
        // An entrance's arrow sits on its lower edge, an exit's on its upper edge.
        const engine::Vec2 at = side == 0 ? getPoint(c, r - 1) + engine::Vec2(0.0f, 20.0f)
                                          : getPoint(c, r + 1) - engine::Vec2(0.0f, 20.0f);
        // The position comes from the neighbouring row, moved 20 back towards this cell. For an
        // entrance in row 0 that asks getPoint for row -1, so getPoint has to work for rows
        // outside the grid.
        arrow->setPosition(at);
        boardNode->addChild(arrow, 20);
        arrow->getAnimation()->playWithIndex(0);
        board::fadeInAfterIntro(arrow);
      }
    }
  }
}

namespace {

// The dye armatures by dye value; 9 has none (only its hollow is shown), 11 and above share the milk one.
const char* dyeArmature(int value) {
  static const char* const kArmatures[board::kColours] = {"guojiangcaohuangse", "guojiangcaochengse", "guojiangcaohongse",
                                          "guojiangcaolanse",   "guojiangcaolvse",    "guojiangcaozise",
                                          "guojiangcaoqianlanse", "guojiangcaofense"};
  if (board::isColour(value)) return kArmatures[value - 1];
  if (value >= 11) return "guojiangcaoniunai";
  // Value 10 also gets null: initSugarBg gives it a hollow picture of its own and no armature.
  return nullptr;
}

}  // namespace

void GameKernel::initSugarBg() {
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      const std::size_t i = cellAt(c, r);
      const engine::Vec2 at = getPoint(c, r);
      if (sugarBackground[i]) {
        if (engine::Armature* bean = engine::Armature::create("ccbean")) {
          bean->setPosition(at);
          tileLayer->addChild(bean, board::layer::kFeature);
          bean->getAnimation()->playWithIndex(0);
        }
      }
      const int dye = dyeColour[i];
      if (dye <= 0) continue;
      // Set before the pictures are loaded, so dye counts as present even where they are missing.
      hasDye = true;
      engine::Sprite* hollow = engine::Sprite::create(dye == 10 ? "box/aoliao11.png" : "box/aocao.png");
      if (hollow != nullptr) {
        hollow->setPosition(at);
        tileLayer->addChild(hollow, board::layer::kHollow);
      }
      const char* look = dyeArmature(dye);
      if (look == nullptr) continue;
      if (engine::Armature* juice = engine::Armature::create(look)) {
        juice->setPosition(at);
        juice->setScale(0.9f);
        tileLayer->addChild(juice, board::layer::kFeature);
        // A random wait of 0 to 0.7 s keeps neighbouring dye cells from moving in step.
        juice->runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(std::rand() % 8) * 0.1f),
             engine::CallFuncN::create([](engine::Node* n) {
               static_cast<engine::Armature*>(n)->getAnimation()->playWithIndex(0, -1, 1);
             })}));
      }
    }
  }
  doSugarBg();
}

// Builds a fixed background with a turning picture on top, clipped to the background's shape. Only
// the inner picture is stored, so doDouble can rotate it while the background and the clipping
// stay still.
void GameKernel::initDoubleBg(int column, int row) {
  engine::Sprite* marker = engine::Sprite::create("box/double_bg.png");
  if (marker == nullptr) return;
  tileLayer->addChild(marker, board::layer::kFeature);
  marker->setPosition(getPoint(column, row));
  engine::Sprite* stencil = engine::Sprite::create("box/double_bg.png");
  if (stencil != nullptr) stencil->setScale(0.89f);
  engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
  if (clip == nullptr) return;
  clip->setAlphaThreshold(0.5f);
  clip->setInverted(false);
  clip->setPosition(44.0f, 44.0f);
  marker->addChild(clip);
  if (engine::Sprite* turn = engine::Sprite::create("box/double_zhuan.png")) {
    clip->addChild(turn, 3);
    // Reached only when the background, the clip and the turning picture all exist; doDouble
    // refuses a cell whose entry is null.
    doubleSprites[cellAt(column, row)] = turn;
  }
}

void GameKernel::addTouchListen() {
  if (mascot == nullptr) return;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return onMascotTouch(t); };
  listener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, mascot);
}

bool GameKernel::onMascotTouch(engine::Touch* t) {
  if (mascotBusy || !inputEnabled || mascot == nullptr) return false;
  // getBoundingBox is measured in the parent's space, so the touch has to be converted to that
  // space before the test.
  const engine::Vec2 p = mascot->getParent() != nullptr ? mascot->getParent()->convertToNodeSpace(t->location())
                                                        : t->location();
  if (!mascot->getBoundingBox().containsPoint(p)) return true;
  mascotBusy = true;
  const std::string idle = "pingchang";
  if (std::rand() % 2 == 1) {
    AudioUtils::playSound("music/dog_scratch.mp3");
    mascot->setMix(idle, "naoyangyang", 0.1f);
    mascot->setAnimation(0, "naoyangyang", true);
    engine::RefPtr<engine::SkeletonAnimation> dog(mascot);
    // This animation loops, so idle has to be queued by hand after 1 s. The captured reference
    // keeps the skeleton alive until then.
    mascot->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::CallFunc::create([dog, idle] {
                                                  dog->setMix("naoyangyang", idle, 0.1f);
                                                  dog->addAnimation(0, idle, true);
                                                })}));
  } else {
    AudioUtils::playSound("music/dog_sniff.mp3");
    mascot->setMix(idle, "dongyixia", 0.1f);
    mascot->setAnimation(0, "dongyixia", false);
    mascot->setMix("dongyixia", idle, 0.1f);
    // The other reaction plays once, so idle can be queued right away and follows when it ends.
    mascot->addAnimation(0, idle, true);
  }
  // Longer than the 1 s wait above, so a new tap cannot start a reaction before idle has been
  // queued.
  scheduleOnce([this](float) { mascotBusy = false; }, 1.5f, "mascotBusy");
  return true;
}
