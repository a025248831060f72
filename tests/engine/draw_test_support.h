// Set-up shared by the drawable tests: the core test's fresh director and running scene, the draw fixtures as
// the only asset folder (plus a temporary folder for files a test writes), and every drawable cache emptied
// before and after, so no test sees another's sheets, textures or exports.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core_test_support.h"
#include "engine/armature.h"
#include "engine/event.h"
#include "engine/files.h"
#include "engine/layout.h"
#include "engine/manifest.h"
#include "engine/sprite_frames.h"
#include "engine/texture_cache.h"

namespace drawtest {

class DrawTest : public coretest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-draw-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scratch_ = pattern + "/";
    engine::FileUtils::instance().setSearchPaths({TOLVANE_DRAW_FIXTURES, scratch_});
    clearCaches();
  }

  void TearDown() override {
    clearCaches();
    CoreTest::TearDown();
    std::error_code error;
    std::filesystem::remove_all(scratch_, error);
  }

  static void clearCaches() {
    engine::TextureCache::instance().removeAllTextures();
    engine::SpriteFrameCache::instance().removeAll();
    engine::ArmatureDataManager::instance().removeAll();
    engine::LayoutLoader::clearCache();
  }

  // Writes a file into the scratch folder (searched after the fixtures).
  void writeFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = scratch_ + name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // The first 24 bytes of a PNG of the given size: enough for the header reader.
  static std::string pngHeader(unsigned width, unsigned height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (unsigned value : {width, height}) {
      for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xffu));
    }
    return bytes;
  }

  // Touches in design points.
  void touch(engine::EventDispatcher::TouchPhase phase, float x, float y, int id = 0) {
    director().eventDispatcher().dispatchTouch(phase, id, engine::Vec2(x, y));
  }
  void tap(float x, float y) {
    touch(engine::EventDispatcher::TouchPhase::Began, x, y);
    touch(engine::EventDispatcher::TouchPhase::Ended, x, y);
  }

  std::string scratch_;
};

}  // namespace drawtest
