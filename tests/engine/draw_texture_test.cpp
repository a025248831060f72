// The texture cache: synchronous loads, and asynchronous answers that come on later frames, in an order and
// with failures a test chooses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_test_support.h"

namespace {

using drawtest::DrawTest;
using engine::Texture2D;
using engine::TextureCache;

// Drives the texture cache through both of its loading paths. Asynchronous requests queue up and
// are answered by a later frame, or, while answers are held, when a test picks one by its index;
// synchronous loads return at once. TextureCacheTest records answers in arrival order, so a test
// can compare both order and outcome. The cache is a single shared instance, so a test that holds
// answers or forces a failure switches that off again before it ends.
class TextureCacheTest : public DrawTest {
 protected:
  // Requests a picture; its answer is recorded as "name" or "name:null".
  void request(const std::string& path) {
    // The path is captured by value because the answer arrives on a later frame, after the
    // argument is gone.
    TextureCache::instance().addImageAsync(path, [this, path](Texture2D* texture) {
      answers_.push_back(texture != nullptr ? texture->path() : path + ":null");
    });
  }
  std::vector<std::string> answers_;
};

TEST_F(TextureCacheTest, AsyncAnswersComeOnALaterFrameInRequestOrder) {
  request("ui/ok.png");
  request("no/such.png");
  request("box/box1.png");
  EXPECT_TRUE(answers_.empty()) << "never answered inside the request";
  frame();
  // One frame answers all three, and the missing picture keeps its place in the order instead of
  // being reported early.
  EXPECT_EQ(answers_, (std::vector<std::string>{"ui/ok.png", "no/such.png:null", "box/box1.png"}));
  EXPECT_TRUE(logged("no/such.png"));
  EXPECT_NE(TextureCache::instance().getTextureForKey("ui/ok.png"), nullptr);
  frame();
  EXPECT_EQ(answers_.size(), 3u) << "each request answers once";
}

TEST_F(TextureCacheTest, AWaitingRequestKeepsTheFrameLoopBusyUntilAnswered) {
  ASSERT_TRUE(engine::Director::instance().isIdle());
  request("ui/ok.png");
  // A waiting answer counts as work, since a loop that went idle would never run the frame that
  // delivers it.
  EXPECT_FALSE(engine::Director::instance().isIdle());
  frame();
  EXPECT_EQ(answers_.size(), 1u);
  EXPECT_TRUE(engine::Director::instance().isIdle());
  TextureCache::instance().holdAsyncAnswers(true);
  request("ui/ok.png");
  EXPECT_TRUE(engine::Director::instance().isIdle()) << "held answers wait for the test, not for frames";
  TextureCache::instance().holdAsyncAnswers(false);
}

TEST_F(TextureCacheTest, HeldAnswersComeOutOfOrderAndForcedFailuresAnswerNull) {
  TextureCache& cache = TextureCache::instance();
  // Holding has to start before the requests, or the frames below would answer them.
  cache.holdAsyncAnswers(true);
  cache.setLoadFailure("box/box1.png", true);
  request("ui/ok.png");
  request("box/box1.png");
  request("bar.png");
  frames(3);
  EXPECT_TRUE(answers_.empty());
  EXPECT_EQ(cache.pendingAsync(), (std::vector<std::string>{"ui/ok.png", "box/box1.png", "bar.png"}));
  // The number is a position in the pending list. Taking 2 before 1 leaves the earlier positions
  // unchanged, so 1 still means box/box1.png.
  ASSERT_TRUE(cache.answerAsync(2));
  ASSERT_TRUE(cache.answerAsync(1));
  // One request is left, so position 5 is out of range: the call reports false and answers
  // nothing.
  EXPECT_FALSE(cache.answerAsync(5));
  EXPECT_EQ(answers_, (std::vector<std::string>{"bar.png", "box/box1.png:null"}));
  EXPECT_EQ(cache.addImage("box/box1.png"), nullptr) << "the failure holds for synchronous loads too";
  cache.setLoadFailure("box/box1.png", false);
  EXPECT_NE(cache.addImage("box/box1.png"), nullptr);
  // Letting go does not answer on the spot; the remaining request goes out with the next frame.
  cache.holdAsyncAnswers(false);
  frame();
  EXPECT_EQ(answers_.back(), "ui/ok.png");
  EXPECT_TRUE(cache.pendingAsync().empty());
}

TEST_F(TextureCacheTest, RequestsDuringAFrameWaitForTheNext) {
  // A callback that asks for the next picture (as a loading screen does) is answered a frame later.
  TextureCache::instance().addImageAsync("ui/ok.png", [this](Texture2D*) {
    answers_.push_back("first");
    // This request is made while the frame is handing out answers. Were it served in the same
    // frame, a chain of such callbacks could load everything without a frame being drawn.
    request("bar.png");
  });
  frame();
  EXPECT_EQ(answers_, (std::vector<std::string>{"first"}));
  frame();
  EXPECT_EQ(answers_, (std::vector<std::string>{"first", "bar.png"}));
  EXPECT_TRUE(director().isIdle());
}

TEST_F(TextureCacheTest, SyncLoadCachesAndMissingLogs) {
  Texture2D* texture = TextureCache::instance().addImage("ui/panel.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getContentSize(), engine::Size(400, 300));
  // The same pointer comes back, so the second load was served from the cache.
  EXPECT_EQ(TextureCache::instance().addImage("ui/panel.png"), texture);
  EXPECT_EQ(TextureCache::instance().addImage("ui/none.png"), nullptr);
  EXPECT_TRUE(logged("ui/none.png"));
}

}  // namespace
