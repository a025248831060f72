// The shared UI pieces on the engine stand-in: the popup base over a board-like layer, the press feedback's end
// values, the dialog actions, the typewriter and fail labels, the particle pool and the skeleton cache.
#include "AppWorld.h"
#include "ClickSounds.h"
#include "app/BaseLayer.h"
#include "app/MyLabel.h"
#include "app/MyUtils.h"
#include "app/ParticalPool.h"
#include "app/SpinAnimation.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/glview.h"
#include "engine/scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::ui::TouchEventType;
using Phase = engine::EventDispatcher::TouchPhase;

engine::EventDispatcher& events() { return engine::Director::instance().eventDispatcher(); }

// A layer that claims every touch, as the board does.
class BoardLike : public engine::Layer {
 public:
  static BoardLike* create() {
    auto* layer = new BoardLike();
    layer->init();
    layer->autorelease();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Only a Began that gets through to this layer raises the count, so a tap adds one and a touch
    // swallowed above adds none. Returning true claims the touch.
    listener->onTouchBegan = [layer](engine::Touch*, engine::Event*) {
      ++layer->touches;
      return true;
    };
    // With scene graph priority the order of listeners follows the node tree, so a popup added at
    // a higher z order is asked before this layer.
    events().addListenerWithSceneGraphPriority(listener, layer);
    return layer;
  }
  int touches = 0;
};

// Adds nothing but a way to create it, so what the tests see is the behaviour of BaseLayer itself.
struct Popup : BaseLayer {
  static Popup* create() { return engine::createWith<Popup>(); }
};

class Ui : public AppWorld {
 protected:
  // Both phases carry the same id and point, with no frame run between them.
  static void tap(float x, float y, int id = 1) {
    events().dispatchTouch(Phase::Began, id, engine::Vec2(x, y));
    events().dispatchTouch(Phase::Ended, id, engine::Vec2(x, y));
  }
  static int clicks() { return testsupport::takeClicks(); }
};

TEST_F(Ui, PopupBaseSwallowsEveryTouchAboveTheBoard) {
  engine::Scene* scene = engine::Director::instance().getRunningScene();
  BoardLike* board = BoardLike::create();
  scene->addChild(board, 2);
  // The baseline: the board does receive taps when nothing covers it. Without this, an unchanged
  // count under the popup would prove nothing.
  tap(360, 640);
  EXPECT_EQ(board->touches, 1);

  Popup* popup = Popup::create();
  ASSERT_NE(popup, nullptr);
  scene->addChild(popup, 500);
  ASSERT_NE(popup->dimLayer, nullptr);
  EXPECT_EQ(popup->dimLayer->getOpacity(), 160);
  // Opposite corners, the centre and points near the edges, so a popup that swallowed touches only
  // around its middle would fail.
  for (const engine::Vec2& at : {engine::Vec2(0, 0), engine::Vec2(360, 640), engine::Vec2(719, 1279),
                                 engine::Vec2(10, 1200), engine::Vec2(700, 5)}) {
    tap(at.x, at.y);
  }
  // The second finger goes through Began, Moved and Cancelled under its own id, so swallowing
  // can't depend on the id used by tap. Cancelled closes the touch before the popup is removed.
  events().dispatchTouch(Phase::Began, 2, engine::Vec2(100, 100));  // a second finger
  events().dispatchTouch(Phase::Moved, 2, engine::Vec2(300, 300));
  events().dispatchTouch(Phase::Cancelled, 2, engine::Vec2(300, 300));
  EXPECT_EQ(board->touches, 1);

  // The listener goes with the popup.
  popup->removeFromParent();
  // The count goes from 1 to 2: the board hears touches again once the popup has left the tree.
  tap(360, 640);
  EXPECT_EQ(board->touches, 2);
}

TEST_F(Ui, PressFeedbackEndValues) {
  struct Case {
    const char* what;
    std::function<void(engine::Ref*, TouchEventType)> feedback;
    // Sent in this order to one fresh button. Rows that stop at Began or Moved check the held
    // look, the others the return to scale 1, white and full opacity.
    std::vector<TouchEventType> events;
    float scale;
    engine::Color3B color;
    int opacity;
    // The click belongs to the release: rows with Ended expect 1, while holding, moving and
    // cancelling expect 0.
    int clicks;
  };
  const engine::Color3B white{255, 255, 255};
  const engine::Color3B tint{250, 250, 255};
  const Case cases[] = {
      {"popup held", &BaseLayer::TouchCallBack, {TouchEventType::Began}, 0.8f, tint, 255, 0},
      {"popup released", &BaseLayer::TouchCallBack, {TouchEventType::Began, TouchEventType::Ended}, 1.0f, white,
       255, 1},
      {"popup dragged off", &BaseLayer::TouchCallBack, {TouchEventType::Began, TouchEventType::Cancelled}, 1.0f,
       white, 255, 0},
      {"popup moved", &BaseLayer::TouchCallBack, {TouchEventType::Began, TouchEventType::Moved}, 0.8f, tint, 255, 0},
      {"popup alt held", &BaseLayer::TouchCallBack2, {TouchEventType::Began}, 1.08f, tint, 255, 0},
      {"popup alt released", &BaseLayer::TouchCallBack2, {TouchEventType::Began, TouchEventType::Ended}, 1.0f,
       white, 255, 1},
      {"popup alt cancelled", &BaseLayer::TouchCallBack2, {TouchEventType::Began, TouchEventType::Cancelled}, 1.0f,
       white, 255, 0},
      {"button held", &MyUtils::TouchCallBack, {TouchEventType::Began}, 0.85f, tint, 255, 0},
      {"button released", &MyUtils::TouchCallBack, {TouchEventType::Began, TouchEventType::Ended}, 1.0f, white, 255,
       1},
      {"button dragged off", &MyUtils::TouchCallBack, {TouchEventType::Began, TouchEventType::Cancelled}, 1.0f,
       white, 255, 0},
      {"button alt held", &MyUtils::TouchCallBack2, {TouchEventType::Began}, 1.0f, engine::Color3B{240, 245, 255},
       230, 0},
      {"button alt released", &MyUtils::TouchCallBack2, {TouchEventType::Began, TouchEventType::Ended}, 1.0f, white,
       255, 1},
      {"button alt cancelled", &MyUtils::TouchCallBack2, {TouchEventType::Began, TouchEventType::Cancelled}, 1.0f,
       white, 255, 0},
  };
  engine::Scene* scene = engine::Director::instance().getRunningScene();
  // Drops clicks counted before the table. Each row expects its own 0 or 1, so reading the count
  // must also reset it.
  clicks();
  for (const Case& c : cases) {
    engine::ui::Button* button = engine::ui::Button::create();
    scene->addChild(button);
    for (TouchEventType type : c.events) {
      c.feedback(button, type);
      // Lets part of the press animation run before the next event, so the release has to bring
      // back the end values from wherever the press has got to.
      play(0.15);
    }
    play(0.5);  // every pulse and bounce has ended
    EXPECT_FLOAT_EQ(button->getScale(), c.scale) << c.what;
    EXPECT_EQ(button->getColor().r, c.color.r) << c.what;
    EXPECT_EQ(button->getColor().g, c.color.g) << c.what;
    EXPECT_EQ(button->getColor().b, c.color.b) << c.what;
    EXPECT_EQ(button->getOpacity(), c.opacity) << c.what;
    EXPECT_EQ(clicks(), c.clicks) << c.what;
    button->removeFromParent();
  }
  // Anything that is not a node is ignored.
  BaseLayer::TouchCallBack(nullptr, TouchEventType::Began);
  // No expectation follows these calls: they pass by returning without touching the null sender.
  MyUtils::TouchCallBack(nullptr, TouchEventType::Ended);
}

TEST_F(Ui, DialogActionsFollowTheWindowWidth) {
  engine::GLView* view = engine::Director::instance().getOpenGLView();
  view->setFrameSize(640, 1280);
  view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
  // Frame and design heights are both 1280, so only the width differs: 640 / 720, about 0.889.
  EXPECT_NEAR(MyUtils::widthFactor(), 640.0f / 720.0f, 1e-6);

  engine::Scene* scene = engine::Director::instance().getRunningScene();
  engine::Node* dialog = engine::Node::create();
  scene->addChild(dialog);
  MyUtils::popLayer(dialog);
  // Read before any frame has run: popLayer itself makes the dialog invisible, and the action then
  // fades it in. It settles at the width factor, not at scale 1.
  EXPECT_EQ(dialog->getOpacity(), 0);
  play(1.0);
  EXPECT_FLOAT_EQ(dialog->getScale(), 640.0f / 720.0f);
  EXPECT_EQ(dialog->getOpacity(), 255);

  engine::Node* text = engine::Node::create();
  scene->addChild(text);
  text->runAction(MyUtils::showAction());
  play(2.0);
  // showAction leaves its node in the scene, only invisible and at half the width factor, about
  // 0.444. That is why the text still counts as a child at the end.
  EXPECT_EQ(text->getParent(), scene);
  EXPECT_EQ(text->getOpacity(), 0);
  EXPECT_FLOAT_EQ(text->getScale(), 0.5f * 640.0f / 720.0f);

  dialog->runAction(MyUtils::hideLayer(0.5f));
  play(0.6);
  // The removal comes after the 0.5 s passed in: the dialog is still attached at 0.6 s and gone by
  // 0.8 s. From then on the check goes through the scene, since the dialog may no longer exist.
  EXPECT_EQ(dialog->getParent(), scene);
  play(0.2);
  EXPECT_EQ(scene->getChildrenCount(), 1u);  // only the text is left
}

TEST_F(Ui, TypewriterRevealsOneBytePerFrame) {
  MyLabel* label = MyLabel::create("Hello");
  ASSERT_NE(label, nullptr);
  engine::Director::instance().getRunningScene()->addChild(label);
  EXPECT_EQ(label->typeLabel->getString(), "Hello");
  EXPECT_FLOAT_EQ(label->typeLabel->getPositionY(), 20.0f);
  // Empties the record so that the last call read below is the sound started by typeType. The
  // ASSERT before back() matters because back() on an empty vector is undefined.
  engine::AudioEngine::clearCalls();
  label->typeType();
  EXPECT_EQ(label->typeLabel->getString(), "");
  ASSERT_FALSE(engine::AudioEngine::calls().empty());
  EXPECT_EQ(engine::AudioEngine::calls().back().path, "music/keyborad.mp3");
  std::vector<std::string> shown;
  // Seven frames for five letters: the two extra ones show that the finished text stays as it is.
  for (int frame = 0; frame < 7; ++frame) {
    engine::Director::instance().step(1.0 / 48);
    shown.push_back(label->typeLabel->getString());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"H", "He", "Hel", "Hell", "Hello", "Hello", "Hello"}));
  // The reveal takes itself off the schedule once the text is complete.
  EXPECT_FALSE(label->isScheduled("MyLabel.reveal"));
  // The first call blanked the text at once; this one must leave it whole.
  label->typeType();  // revealed once
  EXPECT_EQ(label->typeLabel->getString(), "Hello");
}

TEST_F(Ui, FailLabelFloatsFadesAndGoes) {
  MyLabel* label = MyLabel::createFail("No more moves");
  ASSERT_NE(label, nullptr);
  engine::Director::instance().getRunningScene()->addChild(label);
  engine::Label* text = label->failLabel;
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getOutlineWidth(), 2);
  play(1.0);
  EXPECT_FLOAT_EQ(text->getPositionY(), 200.0f);
  // By 2.2 s the text has been removed and failLabel reset to null, while the MyLabel that held it
  // stays in the scene. The local text pointer must not be used after this.
  play(1.2);
  EXPECT_EQ(label->getChildrenCount(), 0u);
  EXPECT_EQ(label->failLabel, nullptr);
  EXPECT_NE(label->getParent(), nullptr);
}

TEST_F(Ui, ParticlePoolReusesAfterThirtyOneAndToleratesMisuse) {
  ParticalPool* pool = ParticalPool::getInstance();
  pool->initPool();
  ASSERT_EQ(pool->freeList().size(), 10u);
  std::vector<engine::ParticleSystem*> out;
  for (int i = 0; i < 21; ++i) out.push_back(pool->getPartical());
  // The pool starts with 10 and each of the 21 requests creates another, 31 in all. The free list
  // stays at 10, so below that total the pool creates rather than reuses.
  EXPECT_EQ(pool->createdCount(), 31);
  EXPECT_EQ(pool->freeList().size(), 10u);

  engine::Scene* scene = engine::Director::instance().getRunningScene();
  engine::ParticleSystem* burst = out.back();
  scene->addChild(burst);
  pool->recoverPartical(burst);
  EXPECT_EQ(burst->getParent(), nullptr);  // detached first
  // A second entry for the same system would let the pool hand it to two users. The free list
  // therefore grows from 10 to 11 only once.
  pool->recoverPartical(burst);            // twice: harmless
  EXPECT_EQ(pool->freeList().size(), 11u);
  EXPECT_EQ(pool->getPartical(), burst);   // the most recent comes back

  // Taking burst left 10 free, and these ten requests empty the list without creating any. The
  // next one finds nothing to reuse, so the count goes from 31 to 32.
  for (size_t i = 0; i < 10; ++i) pool->getPartical();
  ASSERT_TRUE(pool->freeList().empty());
  pool->getPartical();
  EXPECT_EQ(pool->createdCount(), 32);

  // Both lists and the count start over. The pointers kept in out and burst must not be used from
  // here on.
  pool->destroy();
  EXPECT_TRUE(pool->freeList().empty());
  EXPECT_TRUE(pool->usedList().empty());
  EXPECT_EQ(pool->createdCount(), 0);
  engine::Director::instance().drainPool();
}

TEST_F(Ui, SkeletonCacheStoresOnceAndForgetsOnDestroy) {
  SpinAnimation* cache = SpinAnimation::getInstance();
  cache->addSkeletonData("girl", "ani/girl/chaichai.atlas", "ani/girl/chaichai.json");
  engine::SkeletonData* girl = cache->getSkeletonData("girl");
  ASSERT_NE(girl, nullptr);
  EXPECT_EQ(girl->name(), "ani/girl/chaichai.json");
  // The key decides, not the files: a second add under "girl" with other paths leaves the first
  // data in place, and the lookup returns the same pointer.
  cache->addSkeletonData("girl", "ani/kala/skeleton.atlas", "ani/kala/skeleton.json");
  EXPECT_EQ(cache->getSkeletonData("girl"), girl);
  cache->addSkeletonData("ghost", "ani/ghost/skeleton.atlas", "ani/ghost/skeleton.json");
  // An add that yields no data looks the same to the caller as a key that was never added: both
  // give null.
  EXPECT_EQ(cache->getSkeletonData("ghost"), nullptr);
  EXPECT_EQ(cache->getSkeletonData("never"), nullptr);

  SpinAnimation::destroy();
  // getInstance makes a new, empty cache after destroy, so the old girl pointer must not be used.
  // The last destroy drops this new cache, so nothing carries over to later tests.
  EXPECT_EQ(SpinAnimation::getInstance()->getSkeletonData("girl"), nullptr);
  SpinAnimation::destroy();
}

}  // namespace
