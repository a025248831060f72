// Pictures by name, sheets, sprites and the label metric.
#include <gtest/gtest.h>

#include "draw_test_support.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/value.h"

namespace {

using drawtest::DrawTest;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrameCache;

// Checks how a picture name becomes something drawable and how big it is. A name goes to
// Sprite::create, which prefers a loaded sheet frame and falls back to a file, whose size comes
// from the manifest or the PNG header. The sheet cache is shared state, so the sprite tests build
// on DrawTest, which empties it around each test. The geometry parser and the text metric are
// plain functions and are checked with tables of cases, and labels are then checked against the
// same metric.
TEST_F(DrawTest, MissingPictureGivesNullAndALogLine) {
  EXPECT_EQ(Sprite::create("no/such.png"), nullptr);
  EXPECT_TRUE(logged("no/such.png"));
  EXPECT_EQ(Sprite::createWithSpriteFrameName("box/box1.png"), nullptr) << "a file is no sheet frame";
  EXPECT_EQ(Sprite::create(""), nullptr);
}

TEST_F(DrawTest, PictureSizeComesFromTheManifestOrThePngHeader) {
  Sprite* listed = Sprite::create("box/box1.png");
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->getContentSize(), Size(78, 78));
  // 300 is 0x012c and fills two bytes of its field, so a reader with the wrong byte order would
  // not get 300 by 17. The text after the 24 header bytes is not image data, which shows the size
  // needs no decoding.
  writeFile("real/icon.png", pngHeader(300, 17) + "rest of the file");
  Sprite* real = Sprite::create("real/icon.png");
  ASSERT_NE(real, nullptr);
  EXPECT_EQ(real->getContentSize(), Size(300, 17));
  // At 36 bytes this is longer than a PNG header, so it is refused for its content and not for its
  // length.
  writeFile("real/fake.png", "GIF89a not a png at all, long enough");
  EXPECT_EQ(Sprite::create("real/fake.png"), nullptr);
}

TEST_F(DrawTest, SheetFrameWinsOverAFileOfTheSameName) {
  // Size tells the two sources apart: the file is 10 by 10, the sheet frame of the same name 64 by
  // 32.
  ASSERT_EQ(Sprite::create("shared.png")->getContentSize(), Size(10, 10));
  ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/game.plist"));
  Sprite* sprite = Sprite::create("shared.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
  EXPECT_NE(sprite->getSpriteFrame(), nullptr);
  // The name is looked up anew on each create, so once the sheet is gone the file answers again.
  SpriteFrameCache::instance().removeSpriteFramesFromFile("sheets/game.plist");
  EXPECT_EQ(Sprite::create("shared.png")->getContentSize(), Size(10, 10));
}

TEST_F(DrawTest, RealSheetFileSkipsBadFramesAndRejectsNonSheets) {
  ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/real.plist"));
  engine::SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName("real/a.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getRect(), engine::Rect(2, 2, 30, 20));
  // The frame's rectangle is 30 by 20 but its original size is 32 by 24, so the two must be read
  // separately and not derived from each other.
  EXPECT_EQ(frame->getOriginalSize(), Size(32, 24));
  // A bad frame costs only itself: the sheet still loaded, the good frame is there, and the log
  // names the broken one.
  EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("real/broken.png"), nullptr);
  EXPECT_TRUE(logged("real/broken.png"));
  EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/not_a_sheet.plist"));
  EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/malformed.plist"));
  EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/missing.plist"));
}

TEST(SheetGeometry, ParsesBracedNumbersOnly) {
  struct Case {
    const char* text;
    bool ok;
    engine::Rect rect;
  };
  // Spaces, signs and decimals are accepted. Too few numbers, too many, or a letter in place of
  // one fail the whole rectangle.
  const Case cases[] = {
      {"{{1,2},{3,4}}", true, engine::Rect(1, 2, 3, 4)},
      {"{{ -1.5, 2 }, { 30 , 40.25 }}", true, engine::Rect(-1.5f, 2, 30, 40.25f)},
      {"{{1,2},{3}}", false, {}},
      {"{{1,2},{3,4,5}}", false, {}},
      {"{{1,2},{3,x}}", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    engine::Rect rect;
    EXPECT_EQ(engine::sheet::parseRect(c.text, rect), c.ok) << c.text;
    // The rectangle is compared after a successful parse only, so what a failed parse leaves in it
    // is not pinned down.
    if (c.ok) {
      EXPECT_EQ(rect, c.rect) << c.text;
    }
  }
  Size size;
  EXPECT_TRUE(engine::sheet::parseSize("{12,34}", size));
  EXPECT_EQ(size, Size(12, 34));
  EXPECT_FALSE(engine::sheet::parseSize("{12}", size));
}

TEST_F(DrawTest, SpriteKeepsItsPictureWhenTheNewOneIsMissing) {
  Sprite* sprite = Sprite::create("box/box1.png");
  ASSERT_NE(sprite, nullptr);
  // A failed change reports false and leaves the old picture in place, so a sprite never goes
  // blank over a missing file.
  EXPECT_FALSE(sprite->setTexture("no/such.png"));
  EXPECT_EQ(sprite->pictureName(), "box/box1.png");
  EXPECT_TRUE(sprite->setTexture("ui/ok.png"));
  EXPECT_EQ(sprite->pictureName(), "ui/ok.png");
  EXPECT_EQ(sprite->getContentSize(), Size(120, 48));
  sprite->setBlendFunc(engine::BlendFunc::additive());
  EXPECT_EQ(sprite->getBlendFunc(), engine::BlendFunc::additive());
}

TEST(TextMetric, MeasuresAndWrapsDeterministically) {
  struct Case {
    const char* text;
    float maxWidth;
    Size size;
    int lines;
  };
  // Font size 20: a character 10 wide, a line 24 high.
  const Case cases[] = {
      {"", 0, Size(0, 24), 1},
      {"abcd", 0, Size(40, 24), 1},
      {"ab\ncdef", 0, Size(40, 48), 2},
      {"ab cd ef", 50, Size(50, 48), 2},         // "ab cd" fits exactly, "ef" wraps
      {"abcdefgh", 30, Size(30, 72), 3},         // a word too wide breaks between characters
      {"\xe4\xbd\xa0\xe5\xa5\xbd", 0, Size(40, 24), 1},  // two wide characters
      {"\xff\xfe", 0, Size(20, 24), 1},          // malformed bytes count one each
  };
  for (const Case& c : cases) {
    // A maximum width of 0 means no wrapping, and a line height of 0 means the default. "abcdefgh"
    // at width 30 holds three characters a line, giving abc, def, gh: 3 lines of 24 make 72.
    EXPECT_EQ(engine::text_metric::measure(c.text, 20, c.maxWidth, 0), c.size) << c.text;
    EXPECT_EQ(engine::text_metric::lineCount(c.text, 20, c.maxWidth), c.lines) << c.text;
  }
  // A given line height replaces the default 24, so two lines make 80.
  EXPECT_EQ(engine::text_metric::measure("ab\ncd", 20, 0, 40), Size(20, 80));
}

TEST_F(DrawTest, LabelFollowsItsTextAndBox) {
  engine::Label* label = engine::Label::createWithTTF("Score:0", "fonts/MIKADO.TTF", 30);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getContentSize(), Size(105, 36));
  label->setString("Lv:12");
  EXPECT_EQ(label->getContentSize(), Size(75, 36));
  label->setDimensions(540, 0);
  // A fixed width replaces the measured one, even where the text is narrower.
  EXPECT_EQ(label->getContentSize().width, 540);
  label->enableOutline(engine::Color4B(165, 42, 42, 255), 3);
  EXPECT_EQ(label->getOutlineWidth(), 3);
  EXPECT_EQ(engine::Label::createWithTTF("x", "fonts/MIKADO.TTF", 0), nullptr);
  engine::Label* bitmap = engine::Label::createWithBMFont("fonts/baiibii.fnt", "x50");
  ASSERT_NE(bitmap, nullptr);
  EXPECT_TRUE(bitmap->isBitmapFont());
  // Three characters over 48 is 16 each and the line is 38.4 high, the same metric at size 32.
  EXPECT_EQ(bitmap->getContentSize(), Size(48, 38.4f));
}

}  // namespace
