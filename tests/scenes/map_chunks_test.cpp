// The map chunks on the running world: their pictures and button places, the buttons' looks (locked, open, hard,
// current), the stars, the marker's moves, the rank slot of the last chunk, the taps on open levels, which buttons
// take touches, and levels without a record.
#include <gtest/gtest.h>

#include <string>

#include "MapWorld.h"
#include "app/DataManager.h"
#include "board/TargetUtils.h"
#include "engine/director.h"
#include "engine/particle.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "scenes/MapRules.h"
#include "scenes/PopupTags.h"

namespace {

// Builds single map chunks from stored keys, calls the chunk methods directly and reads the
// outcome from the child nodes, the stored state and the popup record. What a chunk shows depends
// on keys and tables set before it is made, so the tests write those first and build a new chunk
// for each state. Tests that tap a level open a live map beforehand, because the popup becomes a
// child of that map. Animated changes are checked only after play() has advanced the time.
class MapChunks : public MapWorld {
 protected:
  // Chunk j on the running scene, with "maxlevel" `maxLevel`, told as the map tells it whether the level table
  // could be read.
  MapNode* chunk(int j, int maxLevel) {
    // The key is stored before create because the node's rank slot and hidden buttons follow from
    // it. The node's first level is j * 3 + 1, so chunk 9 holds levels 28 to 30.
    store().setInt("maxlevel", maxLevel);
    MapNode* made = MapNode::create(maprules::chunkType(j), j * 3 + 1);
    if (made != nullptr) {
      made->levelTableRead = TargetUtils::getLevels() != nullptr;
      engine::Director::instance().getRunningScene()->addChild(made);
    }
    return made;
  }
  // The map the level buttons open their popup on, made the running scene; nothing it opened by itself is
  // remembered.
  LevelScene* openLiveMap() {
    LevelScene* map = openMap();
    // Cleared after the map has opened, so that a set flag or a recorded popup later in the test
    // can only come from the test's own tap.
    LevelScene::propshow = false;
    levelpopups::forget();
    return map;
  }
  // The pictures of the sprites on button b, in child order.
  static std::string starsOn(const MapNode& node, int b) {
    // Every picture name is followed by a space, the last one too, so expected strings must end
    // with one. Children that are not sprites add nothing.
    std::string pictures;
    for (engine::Node* child : node.buttons[b]->getChildren()) {
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) pictures += sprite->pictureName() + " ";
    }
    return pictures;
  }
};

TEST_F(MapChunks, EachTypeShowsItsPictureAndPlacesEveryButtonInsideTheChunk) {
  for (int type = 1; type <= 12; ++type) {
    store().setInt("maxlevel", 1);
    MapNode* node = MapNode::create(type, 1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->background->pictureName(), "level/" + std::to_string(type) + ".png");
    const engine::Size size = node->getContentSize();
    EXPECT_EQ(size, node->background->getContentSize() * 2) << type;
    for (int b = 0; b < 3; ++b) {
      engine::Vec2 place;
      ASSERT_TRUE(MapNode::buttonPlace(type, b, &place));
      const engine::ui::Button* button = node->buttons[b];
      // The place is in chunk coordinates, while the button is positioned inside the background,
      // which is drawn at twice its size. Button 1 of type 5 has the place (660, 280) and so sits
      // at (330, 140) in the background.
      EXPECT_EQ(button->getPosition() * 2, place) << type << " " << b;
      const engine::Size half = button->getContentSize() * 0.5f;  // scale 0.5 in a background scaled by 2
      EXPECT_GE(place.x - half.width, 0) << type << " " << b;
      EXPECT_LE(place.x + half.width, size.width) << type << " " << b;
      EXPECT_GE(place.y - half.height, 0) << type << " " << b;
      EXPECT_LE(place.y + half.height, size.height) << type << " " << b;
    }
  }
  engine::Vec2 place;
  // Types run from 1 to 12; the first one past the end is refused through the return value.
  EXPECT_FALSE(MapNode::buttonPlace(13, 0, &place));
  ASSERT_TRUE(MapNode::buttonPlace(5, 1, &place));
  EXPECT_EQ(place, engine::Vec2(660, 280));
}

TEST_F(MapChunks, ButtonsStartLockedAndOpenWithTheirNumberAndLook) {
  // The table must exist before the chunk is made, since chunk() records then whether it could be
  // read.
  writeTable({5});
  // All three levels are within "maxlevel", yet the buttons keep the locked look and refuse
  // touches until the calls below change them.
  MapNode* node = chunk(1, 6);  // levels 4, 5, 6
  ASSERT_NE(node, nullptr);
  for (int b = 0; b < 3; ++b) {
    EXPECT_EQ(node->buttons[b]->getName(), "level_" + std::to_string(4 + b));
    EXPECT_EQ(node->buttons[b]->normalPicture(), "level/bt00.png");
    EXPECT_FALSE(node->buttons[b]->isTouchEnabled());
  }
  node->setLevelOpen(0);
  node->setLevelOpen(1);
  EXPECT_EQ(node->buttons[0]->normalPicture(), "level/bt01.png");
  EXPECT_EQ(node->buttons[1]->normalPicture(), "level/bt02.png");  // level 5 is hard
  // One pointer serves all three buttons and holds the label made last: after opening level 4 and
  // then level 5 it reads "5".
  ASSERT_NE(node->levelLabel, nullptr);
  EXPECT_EQ(node->levelLabel->getString(), "5");
  EXPECT_EQ(node->levelLabel->getPosition(), engine::Vec2(54, 60));

  // The marker keeps a hard level's look, and leaves it with the open look.
  node->setTip(1);
  EXPECT_TRUE(node->marker->isVisible());
  EXPECT_EQ(node->buttons[1]->normalPicture(), "level/bt02.png");
  EXPECT_EQ(node->marker->getPosition(), engine::Vec2(300, 380));  // type 2's button 1 (300, 270), 110 above
  node->hideTip(1);
  play(0.6);
  EXPECT_EQ(node->buttons[1]->normalPicture(), "level/bt01.png");
  EXPECT_FLOAT_EQ(node->marker->getScale(), 0);

  // Level 4 is not hard, so here the marker does replace the open look with the current one.
  node->setTip(0);
  EXPECT_EQ(node->buttons[0]->normalPicture(), "level/bt03.png");
}

TEST_F(MapChunks, StarsShowAsTheLevelEarnedThem) {
  // Indexed by the number of stars. The pictures add up: two stars give the first two names in
  // this child order.
  const std::string shown[] = {"", "level/star_l.png ", "level/star_l.png level/star.png ",
                               "level/star_l.png level/star.png level/star_r.png "};
  for (int stars = 0; stars <= 3; ++stars) {
    DataManager::getInstance()->setStarLv(1, stars);
    // A new chunk for each count keeps the stars of the previous round out of the list.
    MapNode* node = chunk(0, 3);
    node->setStar(1, 0);
    EXPECT_EQ(starsOn(*node, 0), shown[stars]) << stars;
  }
}

TEST_F(MapChunks, AnUnlockedLevelGetsTheMarkerWithABurstAndARing) {
  MapNode* node = chunk(0, 3);
  node->setLevelOpen(2);
  node->showTip(2);
  EXPECT_EQ(node->buttons[2]->normalPicture(), "level/bt03.png");
  EXPECT_TRUE(node->marker->isVisible());
  // Visible but still at scale 0: showTip lets the marker grow, and it reaches full size within
  // the 0.7 seconds played below.
  EXPECT_FLOAT_EQ(node->marker->getScale(), 0);
  bool burst = false;
  int rings = 0;
  for (engine::Node* child : node->getChildren()) {
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) {
      burst = particles->descriptionFile() == "lizi/effect_FW01_0.plist";
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) rings += sprite->pictureName() == "level/quan.png";
  }
  EXPECT_TRUE(burst);
  EXPECT_EQ(rings, 1);
  play(0.7);
  EXPECT_FLOAT_EQ(node->marker->getScale(), 1);
  play(1.5);
  rings = 0;
  for (engine::Node* child : node->getChildren()) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) rings += sprite->pictureName() == "level/quan.png";
  }
  EXPECT_EQ(rings, 0);  // the ring removed itself
}

TEST_F(MapChunks, TheLastChunkCarriesTheRankSlotOnlyInRankMode) {
  ASSERT_NE(openLiveMap(), nullptr);
  // Chunk 584 starts at level 584 * 3 + 1 = 1753. With "maxlevel" at 1750 it has neither level
  // buttons to show nor a rank slot.
  MapNode* before = chunk(584, 1750);
  EXPECT_FALSE(before->hasRankSlot());
  EXPECT_EQ(before->findChild("rankButton"), nullptr);
  for (int b = 0; b < 3; ++b) EXPECT_FALSE(before->buttons[b]->isVisible()) << b;
  // Level 1750 is the last one with a button of its own, so only the first of the three stays
  // visible.
  MapNode* last = chunk(583, 1750);  // levels 1750, 1751, 1752
  EXPECT_TRUE(last->buttons[0]->isVisible());
  EXPECT_FALSE(last->buttons[1]->isVisible());
  EXPECT_FALSE(last->buttons[2]->isVisible());

  // The slot's label shows this counter, whereas a tap on it plays level 1751 whatever the counter
  // says.
  store().setInt("rank_level", 4);
  MapNode* rank = chunk(584, 1751);
  ASSERT_TRUE(rank->hasRankSlot());
  auto* button = dynamic_cast<engine::ui::Button*>(rank->findChild("rankButton"));
  ASSERT_NE(button, nullptr);
  bool labelled = false;
  for (engine::Node* child : button->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(child)) labelled = label->getString() == "Level 4";
  }
  EXPECT_TRUE(labelled);
  EXPECT_FALSE(rank->marker->isVisible());
  // The marker stays hidden in rank mode, wherever it is put.
  MapNode* other = chunk(583, 1751);
  other->setTip(0);
  EXPECT_FALSE(other->marker->isVisible());

  tap(button);
  EXPECT_EQ(LevelScene::curLevel, 1751);
  EXPECT_TRUE(LevelScene::propshow);
  EXPECT_EQ(opened(), "prelevel(1751)");
  EXPECT_NE(LevelScene::myLevelScene->getChildByTag(PopupTag::kPreLevel), nullptr);
}

TEST_F(MapChunks, ATapOnAnOpenLevelLeadsToItsPreLevelPopupUnlessAWinLeadsOn) {
  LevelScene* map = openLiveMap();
  ASSERT_NE(map, nullptr);
  MapNode* node = chunk(0, 3);
  node->setLevelOpen(1);
  LevelScroll::index_level = 0;
  // Buttons start with touches off, and setLevelOpen changes only their look, so touches are
  // switched on separately before the taps.
  node->setBtnTouchabled(true);
  // While playNext is set, the tap leaves the popup flag and the map untouched. The same button
  // works once it is cleared, which shows that the flag alone held it back.
  LevelScene::playNext = true;
  tap(node->buttons[1]);
  EXPECT_EQ(opened(), "");
  EXPECT_FALSE(LevelScene::propshow);
  EXPECT_EQ(map->getChildByTag(PopupTag::kPreLevel), nullptr);
  LevelScene::playNext = false;
  tap(node->buttons[1]);
  EXPECT_EQ(opened(), "prelevel(2)");
  EXPECT_EQ(LevelScene::curLevel, 2);
  EXPECT_TRUE(LevelScene::propshow);
  EXPECT_NE(map->getChildByTag(PopupTag::kPreLevel), nullptr);
}

TEST_F(MapChunks, OnlyOpenLevelsTakeTouchesAndOnlyWhenTheChunkIsNearTheView) {
  MapNode* node = chunk(0, 2);
  LevelScroll::index_level = 0;
  // No level was opened with setLevelOpen here: the touches follow "maxlevel", which is 2, so
  // level 3 stays off even when the chunk as a whole is switched on.
  node->setBtnTouchabled(true);
  EXPECT_TRUE(node->buttons[0]->isTouchEnabled());
  EXPECT_TRUE(node->buttons[1]->isTouchEnabled());
  EXPECT_FALSE(node->buttons[2]->isTouchEnabled());
  node->setBtnTouchabled(false);
  EXPECT_FALSE(node->buttons[0]->isTouchEnabled());
}

TEST_F(MapChunks, ALevelWithoutARecordShowsAsNotHard) {
  struct Case {
    const char* what;
    int records;  // 0: no table at all
  };
  // The case without a table has to run first, because nothing in the loop removes the table that
  // the second case writes.
  for (const Case& one : {Case{"no table", 0}, Case{"a short table", 20}}) {
    // Level 30 is listed as hard, but a table of 20 records ends before it, so the mark cannot be
    // found.
    if (one.records > 0) writeTable({30}, one.records);
    MapNode* node = chunk(9, 30);  // levels 28, 29, 30
    node->setLevelOpen(2);
    EXPECT_EQ(node->buttons[2]->normalPicture(), "level/bt01.png") << one.what;
    // A hard level would keep its own look under the marker; the current look shows that this path
    // also reads the level as not hard.
    node->setTip(2);
    EXPECT_EQ(node->buttons[2]->normalPicture(), "level/bt03.png") << one.what;
  }
}

}  // namespace
