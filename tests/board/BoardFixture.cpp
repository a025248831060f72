// The board fixture's set-up: folders, the generated level table, the store and the view.
#include "BoardFixture.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "app/PropSystem.h"
#include "app/SpinAnimation.h"
#include "board/DebugBoard.h"
#include "board/TargetUtils.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/glview.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/manifest.h"
#include "engine/scene.h"
#include "scenes/LevelScene.h"

namespace boardtest {

namespace {

// Gives each test a private world and takes it down again. SetUp sends log lines to logs_, makes a
// temporary folder that serves as search path, writable path and store location, then starts the
// director with a 720 x 1280 view and an empty running scene. open() writes the level table into
// that folder on its first call, so records_ must be filled before it, and then hangs a new
// controller on the running scene. TearDown resets the director before it detaches the log and
// deletes the folder.
std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

void BoardFixture::SetUp() {
  engine::setLogSink([this](const std::string&, const std::string& line) { logs_.push_back(line); });
  // mkdtemp writes the chosen name over the six X's, so this must be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/board_fixture_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder_ = pattern;
  engine::FileUtils& files = engine::FileUtils::instance();
  files.setSearchPaths({folder_, std::string(TOLVANE_BOARD_FIXTURES), env("TOLVANE_ASSETS")});
  files.setWritablePath(folder_);
  engine::KeyValueStore::instance().open(folder_ + "/store.json");
  board::registerLevelAnimations();
  PropSystem::purgeInstance();
  TargetUtils::destroy();
  engine::Director& director = engine::Director::instance();
  director.reset();
  engine::GLView* view = engine::GLView::create("board");
  view->setFrameSize(720, 1280);
  view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
  director.setOpenGLView(view);
  director.runWithScene(engine::Scene::create());
  director.step(0);
  // A fixed seed makes the std::rand draws repeat from run to run.
  std::srand(7);
}

void BoardFixture::TearDown() {
  engine::Director::instance().reset();
  SpinAnimation::destroy();
  TargetUtils::destroy();
  // The sink captures this, so it must be detached before the fixture is destroyed.
  engine::setLogSink(nullptr);
  std::string command = "rm -rf '" + folder_ + "'";
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << folder_;
}

GameKernel* BoardFixture::open(int level) {
  if (!tableWritten_) {
    std::ofstream out(folder_ + "/target.xml");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (int n = 1; n <= TargetUtils::kLevelCount; ++n) {
      const auto found = records_.find(n);
      // Levels without a record get the defaults, so the table has an entry for each number from 1
      // to kLevelCount.
      const RecordText r = found != records_.end() ? found->second : RecordText();
      out << "<key>" << n << "</key><dict><key>mode</key><string>" << r.mode << "</string><key>move</key><string>"
          << r.move << "</string><key>conditionnumber</key><string>" << r.conditionNumber
          << "</string><key>condition</key><string>" << r.condition << "</string><key>show</key><string>" << r.show
          << "</string><key>star</key><string>" << r.star << "</string><key>hard</key><string>" << r.hard
          << "</string></dict>\n";
    }
    out << "</dict></plist>\n";
    tableWritten_ = true;
  }
  // Set before create(), which takes no level argument.
  LevelScene::curLevel = level;
  GameKernel* kernel = GameKernel::create();
  if (kernel != nullptr) engine::Director::instance().getRunningScene()->addChild(kernel);
  return kernel;
}

bool BoardFixture::logged(const std::string& part) const {
  for (const std::string& line : logs_) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace boardtest
