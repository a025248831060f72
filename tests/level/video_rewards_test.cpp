// The in-level video rewards on the controller, on the virtual clock: the rainbow offer at six moves with the
// booster bar making room, its colour ball and the bar's return, the continue panel's discount by the continues
// bought, the 3 moves of a rainbow answer when the moves ran out meanwhile, the level start's two moves, the coin
// video's button, and the answers that come late, twice, for another screen or to a controller no longer running.
// The continue panel and the coin button are built here in the shape their screens give them, so that the answers
// are tested apart from the openings (continue_test.cpp and handoff_test.cpp play those).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "../board/BoardFixture.h"
#include "app/SDKUtil.h"
#include "app/SpinAnimation.h"
#include "board/BaseBox.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/glview.h"
#include "engine/layout.h"
#include "engine/manifest.h"
#include "engine/particle.h"
#include "engine/skeleton.h"
#include "scenes/GameScene.h"

namespace {

using Kind = GameKernel::OfferPanel::Kind;

// Fifteen plain tiles with no match.
const char* const kPlain =
    ".1 .2 .3 .4 .5\n"
    ".3 .4 .5 .1 .2\n"
    ".5 .1 .2 .3 .4\n";
// Every tile is a special already: no tile may become the gift's colour ball.
const char* const kAllSpecial =
    ".1r .2c .3b\n"
    ".3c .4r .5b\n";

// The booster bar's three nodes a slot, in the order the offer moves them.
constexpr std::size_t kBarNodes = 9;
// The bar's background is 110 points wide: its nodes move aside by 130 on a 720-point screen.
constexpr float kShift = 130.0f;

class VideoRewards : public boardtest::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // The rainbow button's skeleton is cached while the game loads.
    engine::SkeletonInfo info;
    if (engine::AssetManifest::instance().skeleton("daoju_ad", info)) {
      SpinAnimation::getInstance()->addSkeletonData("daoju_ad", info.atlas, info.skeleton);
    }
  }

  // Opens the board and lets the booster bar come in; the log and the sounds start empty.
  GameKernel* board(const std::string& text, int level = 990) {
    if (k != nullptr) k->removeFromParent();
    k = openText(text, level);
    if (k == nullptr) return nullptr;
    play(0.5);
    clearLog();
    engine::AudioEngine::clearCalls();
    return k;
  }
  // The moves label reaches 6: the offer during play.
  void reachSixMoves() const {
    k->movesLeft = 6;
    k->setMove(6);
  }
  // The offer at six moves; once the button rests on the bar, a tap asks for its video.
  void askRainbowVideo() const {
    reachSixMoves();
    play(1.5);
    tapRainbow();
  }
  engine::Node* rainbowButton() const { return k->getChildByName("video_free"); }
  int rainbowButtons() const {
    int n = 0;
    for (engine::Node* child : k->getChildren()) n += child->getName() == "video_free" ? 1 : 0;
    return n;
  }
  void tapRainbow() const { tapAt(k->convertToWorldSpace(rainbowButton()->getPosition())); }
  // A video asked for by placement `type` (as its screen asks), and a watched video's answer.
  static void ask(int type) { SDKUtil::getInstance()->startVideo(type); }
  static void answer() { SDKUtil::getInstance()->getVideoResult(1); }

  std::array<engine::Node*, kBarNodes> barNodes() const {
    std::array<engine::Node*, kBarNodes> nodes{};
    for (std::size_t s = 0; s < 3; ++s) {
      nodes[3 * s] = k->boosterBar.toolBackgrounds[s];
      nodes[3 * s + 1] = k->boosterBar.toolButtons[s];
      nodes[3 * s + 2] = k->boosterBar.toolBadges[s];
    }
    return nodes;
  }
  std::array<engine::Vec2, kBarNodes> barAt() const {
    std::array<engine::Vec2, kBarNodes> at{};
    const auto nodes = barNodes();
    for (std::size_t i = 0; i < kBarNodes; ++i) at[i] = nodes[i] != nullptr ? nodes[i]->getPosition() : engine::Vec2();
    return at;
  }
  int balls() const {
    int n = 0;
    for (int c = 0; c < k->cols; ++c) {
      for (int r = 0; r < k->rows; ++r) {
        const BaseBox* tile = k->pieces[cellAt(c, r)];
        n += tile != nullptr && tile->special == 4 ? 1 : 0;
      }
    }
    return n;
  }
  int particles(const std::string& file) const {
    int n = 0;
    for (engine::Node* child : k->getChildren()) {
      const auto* p = dynamic_cast<const engine::ParticleSystem*>(child);
      n += p != nullptr && p->descriptionFile() == file ? 1 : 0;
    }
    return n;
  }
  static engine::Sprite* childPicture(const engine::Node* parent, const std::string& picture) {
    for (engine::Node* child : parent->getChildren()) {
      auto* s = dynamic_cast<engine::Sprite*>(child);
      if (s != nullptr && s->pictureName() == picture) return s;
    }
    return nullptr;
  }

  // An out-of-moves panel as its screen opens it: the level lost at 0 moves, the dim "out_of_layer" and the layout
  // named "fuhuo_layer", registered as the open panel of `kind`, with the coin bar raised above it.
  engine::Node* openPanel(Kind kind) {
    k->movesLeft = 0;
    k->outcome = GameKernel::Outcome::Lost;
    coinBar = engine::RefPtr<engine::ui::Widget>(engine::ui::Widget::create());
    levelScene.coinBar = coinBar.get();
    GameScene::vorpleScene = &levelScene;
    coinBar->setLocalZOrder(200);
    coinBar->setTouchEnabled(true);
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 180));
    engine::Node* panel =
        engine::LayoutLoader::createNode(kind == Kind::Revive ? "csb/fuhuo_gift.csb" : "csb/fuhuo_layer_0.csb");
    if (dim == nullptr || panel == nullptr) return nullptr;
    k->addChild(dim, 120, "out_of_layer");
    panel->setPosition(360, 440);
    k->addChild(panel, 121, "fuhuo_layer");
    k->offer.kind = kind;
    k->offer.dim = dim;
    k->offer.layout = panel;
    k->offer.settled = false;
    return panel;
  }
  bool panelOpen(Kind kind) const { return k->offer.kind == kind && !k->offer.settled; }

  GameKernel* k = nullptr;
  GameScene levelScene;
  engine::RefPtr<engine::ui::Widget> coinBar;
};

TEST_F(VideoRewards, TheRainbowOfferShowsOncePerLevelAndTheBarMakesRoom) {
  ASSERT_NE(board(kPlain), nullptr);
  const auto home = barAt();
  k->hasVideo(0);
  EXPECT_EQ(rainbowButton(), nullptr) << "no video ready: no offer";
  EXPECT_FALSE(k->rainbowOffered);

  reachSixMoves();
  ASSERT_EQ(rainbowButtons(), 1);
  EXPECT_TRUE(k->rainbowOffered);
  auto* button = dynamic_cast<engine::ui::Panel*>(rainbowButton());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getLocalZOrder(), 0);
  EXPECT_EQ(button->getPosition(), engine::Vec2(360, 1280 / 1.5f));
  EXPECT_EQ(button->getContentSize(), engine::Size(120, 120));
  EXPECT_EQ(button->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
  EXPECT_TRUE(button->isTouchEnabled());
  EXPECT_TRUE(button->isCascadeOpacityEnabled());
  EXPECT_EQ(button->getScale(), 0.0f);
  ASSERT_EQ(button->getChildrenCount(), 1u);
  auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(button->getChildren()[0]);
  ASSERT_NE(skeleton, nullptr);
  EXPECT_EQ(skeleton->getPosition(), engine::Vec2(60, 0));
  EXPECT_EQ(skeleton->getLocalZOrder(), 10);
  EXPECT_FLOAT_EQ(skeleton->getScale(), 0.6f);
  EXPECT_EQ(skeleton->currentAnimation(), "animation2");
  ASSERT_NE(skeleton->getCurrent(), nullptr);
  EXPECT_TRUE(skeleton->getCurrent()->loop);
  EXPECT_EQ(played("music/spin_1.mp3"), 1);

  play(0.31);
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
  EXPECT_EQ(barAt(), home) << "the bar waits 0.6 s";
  play(0.6);
  const auto aside = barAt();
  for (std::size_t i = 0; i < kBarNodes; ++i) {
    EXPECT_FLOAT_EQ(aside[i].x, home[i].x - kShift) << i;
    EXPECT_FLOAT_EQ(aside[i].y, home[i].y) << i;
  }
  play(0.3);
  EXPECT_EQ(button->getPosition(), home[6]) << "the button takes the third slot's place";
  EXPECT_EQ(button->getLocalZOrder(), -1);

  // Six moves again, after extra moves: nothing more.
  k->movesLeft = 7;
  reachSixMoves();
  play(1.0);
  EXPECT_EQ(rainbowButtons(), 1);
  EXPECT_EQ(barAt(), aside) << "the bar moves aside once";
}

TEST_F(VideoRewards, TheRainbowVideoGivesOneColourBallAndTheBarComesBackExactly) {
  const struct {
    float width;
    float returnDelay;
  } cases[] = {{720, 0}, {640, 0.6f}};
  for (const auto& c : cases) {
    engine::Director::instance().getOpenGLView()->setFrameSize(c.width, 1280);
    ASSERT_NE(board(kPlain), nullptr);
    const auto home = barAt();
    reachSixMoves();
    play(1.5);
    ASSERT_NE(barAt(), home) << c.width;

    k->inputEnabled = false;
    tapRainbow();
    EXPECT_EQ(SDKUtil::getInstance()->videoType, videoMapCoins) << "no video is asked for while input is off";
    k->inputEnabled = true;
    tapRainbow();
    EXPECT_EQ(SDKUtil::getInstance()->videoType, videoRainbowGift);
    answer();
    EXPECT_EQ(rainbowButton(), nullptr);
    EXPECT_EQ(balls(), 1) << c.width;
    EXPECT_EQ(played("music/spill.mp3"), 1);
    EXPECT_EQ(particles("lizi/change.plist"), 1);

    if (c.returnDelay > 0) {
      play(static_cast<double>(c.returnDelay) - 0.05);
      EXPECT_NE(barAt(), home) << "narrow screens wait before the bar returns";
    }
    play(static_cast<double>(c.returnDelay) + 0.35);
    EXPECT_EQ(barAt(), home) << c.width;

    // The same answer again: nothing more, and the bar stays where it stood.
    answer();
    play(1.0);
    EXPECT_EQ(balls(), 1) << c.width;
    EXPECT_EQ(barAt(), home) << c.width;
    EXPECT_EQ(played("music/spill.mp3"), 1);
    EXPECT_TRUE(logged("finds nothing to grant"));
    SDKUtil::purgeInstance();
  }
}

TEST_F(VideoRewards, AnAnswerBeforeTheBarHasMovedAsideLeavesItWhereItStood) {
  ASSERT_NE(board(kPlain), nullptr);
  const auto home = barAt();
  reachSixMoves();
  play(0.7);  // the bar has begun its move aside
  tapRainbow();
  answer();
  play(2.0);
  EXPECT_EQ(barAt(), home);
  EXPECT_EQ(balls(), 1);

  // Before the move aside has even started.
  ASSERT_NE(board(kPlain, 991), nullptr);
  const auto home2 = barAt();
  reachSixMoves();
  play(0.35);  // the button has grown; the bar starts aside at 0.6 s
  tapRainbow();
  answer();
  play(2.0);
  EXPECT_EQ(barAt(), home2);
  EXPECT_EQ(balls(), 1);
}

TEST_F(VideoRewards, ABoardWithoutAPlainTileGetsNoBallButTheButtonGoesAndTheBarReturns) {
  ASSERT_NE(board(kAllSpecial), nullptr);
  const auto home = barAt();
  askRainbowVideo();
  answer();
  EXPECT_EQ(rainbowButton(), nullptr);
  EXPECT_EQ(particles("lizi/change.plist"), 0);
  EXPECT_TRUE(logged("the colour ball finds no plain tile"));
  play(0.4);
  EXPECT_EQ(barAt(), home);
}

TEST_F(VideoRewards, TheContinueVideoMakesTheNextBuyCheaperOncePerPanel) {
  const struct {
    int continues;
    const char* picture;
    const char* sign;
    bool signGrows;  // from 0.1, else shown at once
    bool star;
  } cases[] = {
      {0, "fuhuo/zhe_0.png", "game/free.png", true, true},
      {1, "fuhuo/zhe_150.png", "game/buy.png", false, true},
      {2, "fuhuo/450.png", nullptr, false, false},
  };
  for (const auto& c : cases) {
    ASSERT_NE(board(kPlain), nullptr);
    k->continuesUsed = c.continues;
    engine::Node* panel = openPanel(Kind::Continue);
    ASSERT_NE(panel, nullptr);
    auto* video = panel->getChildByName<engine::ui::Button>("Button_2");
    auto* buy = panel->getChildByName<engine::ui::Button>("Button_3");
    ASSERT_NE(video, nullptr);
    ASSERT_NE(buy, nullptr);
    const engine::Vec2 at = panel->getPosition();
    const std::string before = buy->normalPicture();

    ask(15);
    answer();
    EXPECT_TRUE(k->continueDiscount) << c.continues;
    EXPECT_FALSE(video->isVisible()) << "one video a panel";
    EXPECT_EQ(panel->getPosition(), at + engine::Vec2(0, 300)) << c.continues;
    EXPECT_EQ(played("music/btn_zhekou.mp3"), c.star ? 1 : 0) << c.continues;
    EXPECT_EQ(childPicture(buy, "game/b014.png") != nullptr, c.star) << c.continues;
    if (c.star) {
      EXPECT_EQ(buy->normalPicture(), before) << "the look changes once the button has shrunk";
      play(0.21);
      EXPECT_NEAR(buy->getScale(), 0.75f, 0.02f);
    }
    EXPECT_EQ(buy->normalPicture(), c.picture) << c.continues;
    EXPECT_EQ(buy->pressedPicture(), c.picture) << c.continues;
    engine::Sprite* sign = c.sign != nullptr ? childPicture(panel, c.sign) : nullptr;
    EXPECT_EQ(sign != nullptr, c.sign != nullptr) << c.continues;
    if (sign != nullptr) {
      EXPECT_EQ(sign->getPosition(), buy->getPosition() + engine::Vec2(0, 300));
      EXPECT_EQ(sign->getLocalZOrder(), 10);
      if (c.signGrows) {
        EXPECT_LT(sign->getScale(), 0.5f);
      } else {
        EXPECT_FLOAT_EQ(sign->getScale(), 1.0f);
      }
    }
    play(0.5);
    EXPECT_FLOAT_EQ(buy->getScale(), 1.0f);
    EXPECT_EQ(childPicture(buy, "game/b014.png"), nullptr) << "the star goes";
    if (sign != nullptr) {
      EXPECT_FLOAT_EQ(sign->getScale(), 1.0f);
      play(0.4);
      EXPECT_GT(sign->getPositionY(), buy->getPositionY() + 300) << "it jumps in place";
    }
    // The hand at the buy button's lower right, tapping.
    int hands = 0;
    for (engine::Node* child : panel->getChildren()) {
      if (child->getPosition() == engine::Vec2(buy->getPositionX() + buy->getContentSize().width / 2,
                                               buy->getPositionY() - buy->getContentSize().height / 2)) {
        hands += child->getNumberOfRunningActions() > 0 ? 1 : 0;
      }
    }
    EXPECT_EQ(hands, 1) << c.continues;

    // A second answer for the same panel grants nothing.
    answer();
    play(0.6);
    EXPECT_EQ(panel->getPosition(), at + engine::Vec2(0, 300)) << c.continues;
    EXPECT_EQ(played("music/btn_zhekou.mp3"), c.star ? 1 : 0) << c.continues;
    EXPECT_TRUE(logged("no continue panel waits for its video")) << c.continues;
  }
}

TEST_F(VideoRewards, AContinueVideoAfterItsPanelWasSettledOrOnAnotherPanelGrantsNothing) {
  const struct {
    const char* what;
    Kind kind;
    bool settled;
  } cases[] = {
      {"the buy went on", Kind::Continue, true},
      {"the revive gift's panel", Kind::Revive, false},
      {"the hard-level gift", Kind::HardGift, false},
  };
  for (const auto& c : cases) {
    ASSERT_NE(board(kPlain), nullptr);
    engine::Node* panel = openPanel(c.kind);
    ASSERT_NE(panel, nullptr);
    k->offer.settled = c.settled;
    const engine::Vec2 at = panel->getPosition();
    ask(15);
    answer();
    EXPECT_FALSE(k->continueDiscount) << c.what;
    EXPECT_EQ(panel->getPosition(), at) << c.what;
    if (engine::Node* video = panel->getChildByName("Button_2")) {
      EXPECT_TRUE(video->isVisible()) << c.what;
    }
    EXPECT_TRUE(logged("no continue panel waits for its video")) << c.what;
  }
  // The panel closed and gone: nothing either.
  ASSERT_NE(board(kPlain), nullptr);
  openPanel(Kind::Continue);
  k->offer = GameKernel::OfferPanel{};
  k->removeChildByName("fuhuo_layer");
  ask(15);
  answer();
  EXPECT_FALSE(k->continueDiscount);
}

TEST_F(VideoRewards, ARainbowAnswerAtNoMovesClosesTheContinuePanelForMoves) {
  ASSERT_NE(board(kPlain), nullptr);
  askRainbowVideo();
  engine::Node* panel = openPanel(Kind::Continue);
  ASSERT_NE(panel, nullptr);
  engine::Node* dim = k->getChildByName("out_of_layer");
  ASSERT_NE(dim, nullptr);
  play(0.3);
  answer();
  EXPECT_FALSE(panelOpen(Kind::Continue)) << "the panel is settled first";
  auto* buy = panel->getChildByName<engine::ui::Button>("Button_3");
  ASSERT_NE(buy, nullptr);
  EXPECT_FALSE(buy->isTouchEnabled());
  EXPECT_EQ(balls(), 0) << "no rainbow gift at 0 moves";
  EXPECT_EQ(coinBar->getLocalZOrder(), 200) << "the coin bar stays up while the panel leaves";
  play(0.11);
  EXPECT_EQ(k->getChildByName("out_of_layer"), nullptr);
  EXPECT_NE(k->getChildByName("fuhuo_layer"), nullptr);
  EXPECT_LT(panel->getOpacity(), 255);
  play(0.1);
  EXPECT_EQ(k->getChildByName("fuhuo_layer"), nullptr);
  EXPECT_EQ(coinBar->getLocalZOrder(), 0);
  EXPECT_FALSE(coinBar->isTouchEnabled());
  EXPECT_EQ(k->offer.kind, Kind::None) << "the panel is forgotten once it has gone";

  // The same answer again, once the moves have come, grants nothing: the rainbow button stays for a video of
  // its own.
  k->movesLeft = 3;
  k->outcome = GameKernel::Outcome::None;
  answer();
  EXPECT_NE(rainbowButton(), nullptr);
  EXPECT_EQ(balls(), 0);
  EXPECT_TRUE(logged("finds nothing to grant"));
  tapRainbow();
  answer();
  EXPECT_EQ(balls(), 1) << "its next video gives the rainbow gift";
}

TEST_F(VideoRewards, ARainbowAnswerAtNoMovesTouchesNoOtherPanelNorTheEndBonus) {
  const struct {
    const char* what;
    Kind kind;
    bool endBonus;
  } cases[] = {
      {"the revive gift's panel of the same name", Kind::Revive, false},
      {"the hard-level gift", Kind::HardGift, false},
      {"the end bonus, whatever is open", Kind::Continue, true},
  };
  for (const auto& c : cases) {
    ASSERT_NE(board(kPlain), nullptr);
    askRainbowVideo();
    engine::Node* panel = c.kind != Kind::None ? openPanel(c.kind) : nullptr;
    if (c.endBonus) {
      k->movesLeft = 0;
      k->outcome = GameKernel::Outcome::Won;
      k->bonusMode = true;
    }
    const int before = k->movesLeft;
    answer();
    play(0.5);
    EXPECT_EQ(k->movesLeft, before) << c.what;
    EXPECT_NE(rainbowButton(), nullptr) << c.what;
    if (panel != nullptr) {
      EXPECT_EQ(k->getChildByName("fuhuo_layer"), panel) << c.what;
      EXPECT_NE(k->getChildByName("out_of_layer"), nullptr) << c.what;
      EXPECT_TRUE(panelOpen(c.kind)) << c.what;
      EXPECT_EQ(panel->getOpacity(), 255) << c.what;
    }
    EXPECT_TRUE(logged("finds nothing to grant")) << c.what;
  }
}

TEST_F(VideoRewards, TheStartVideoGivesItsMovesOnlyWhileItsOfferShows) {
  startLevels = false;
  const struct {
    double answerAt;  // seconds after the set-up
    bool granted;
  } cases[] = {{1.0, false}, {2.5, true}, {4.3, false}};
  int level = 990;
  for (const auto& c : cases) {
    if (k != nullptr) k->removeFromParent();
    k = openText(kPlain, level++);
    ASSERT_NE(k, nullptr);
    engine::Node* banner = k->getChildByName("taget_bg_l");
    ASSERT_NE(banner, nullptr);
    engine::Node* offer = banner->getChildByName("see_ad_bg");
    ASSERT_NE(offer, nullptr);
    play(c.answerAt);
    ask(13);
    answer();
    EXPECT_EQ(k->levelStart.startMovesVideo, c.granted) << c.answerAt;
    EXPECT_EQ(particles("lizi/candywin_2.plist"), c.granted ? 1 : 0) << c.answerAt;
    if (!c.granted) continue;
    EXPECT_FALSE(offer->isVisible());
    for (engine::Node* child : k->getChildren()) {
      const auto* p = dynamic_cast<const engine::ParticleSystem*>(child);
      if (p == nullptr || p->descriptionFile() != "lizi/candywin_2.plist") continue;
      EXPECT_EQ(p->getPosition(), engine::Vec2(360, 640));
      EXPECT_EQ(p->getLocalZOrder(), 51);
      EXPECT_FLOAT_EQ(p->getScale(), 1.5f);
    }
    answer();
    EXPECT_EQ(particles("lizi/candywin_2.plist"), 1) << "a second answer gives nothing";
    play(1.6);
    EXPECT_EQ(particles("lizi/candywin_2.plist"), 0) << "the particle goes when it ends";
  }
}

TEST_F(VideoRewards, TheCoinVideoGrantsOnlyWithItsButton) {
  for (int type : {1, 2}) {
    ASSERT_NE(board(kPlain), nullptr);
    k->addChild(engine::Node::create(), -1, "free_video_coin");
    ask(type);
    answer();
    EXPECT_EQ(k->getChildByName("free_video_coin"), nullptr) << type;
    EXPECT_FALSE(logged("the coin video's button has gone")) << type;
    answer();
    EXPECT_TRUE(logged("the coin video's button has gone")) << type;
  }
}

TEST_F(VideoRewards, AnAnswerForAnotherScreenOrAControllerNotRunningGrantsNothing) {
  ASSERT_NE(board(kPlain), nullptr);
  askRainbowVideo();
  engine::Node* panel = openPanel(Kind::Continue);
  ASSERT_NE(panel, nullptr);
  for (int type : {0, 5, 7, 17}) {
    ask(type);
    answer();
  }
  EXPECT_NE(rainbowButton(), nullptr);
  EXPECT_TRUE(panelOpen(Kind::Continue));
  EXPECT_FALSE(k->continueDiscount);
  EXPECT_TRUE(panel->getChildByName("Button_2")->isVisible());
  EXPECT_EQ(timesLogged("grants nothing") + timesLogged("nothing to grant"), 0) << "other screens' answers are not ours";

  // A controller taken off the scene: a rainbow answer for it changes nothing.
  ASSERT_NE(board(kPlain), nullptr);
  askRainbowVideo();
  engine::RefPtr<GameKernel> held(k);
  k->removeFromParent();
  answer();
  EXPECT_EQ(balls(), 0);
  EXPECT_NE(rainbowButton(), nullptr);
  EXPECT_TRUE(logged("is not running; the video of type 10 grants nothing"));
  held = engine::RefPtr<GameKernel>();
  k = nullptr;
  // And once it has gone, the answer finds no observer.
  clearLog();
  answer();
  EXPECT_FALSE(logged("grants nothing"));
}

}  // namespace
