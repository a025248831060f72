// The board world's set-up: folders, the generated level table, maps for text boards, the view, and the touches
// and log reads that tests and benchmarks share.
#include "BoardWorld.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "board/BoardText.h"
#include "board/DebugBoard.h"
#include "board/TargetUtils.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/files.h"
#include "engine/glview.h"
#include "engine/log.h"
#include "engine/main_queue.h"
#include "engine/notification.h"
#include "engine/scene.h"
#include "scenes/LevelScene.h"

namespace boardtest {

namespace {

// The sample assets: TOLVANE_ASSETS when set, else this build's folder, so that benchmarks started by hand find
// them too.
std::string sampleAssets() {
  const char* value = std::getenv("TOLVANE_ASSETS");
  return value != nullptr ? value : TOLVANE_ASSETS_FOLDER;
}

}  // namespace

bool BoardWorld::start(const std::string& fixtures) {
  // The sink holds `this`, so the world must stay alive and in place until `finish` takes the sink
  // out.
  engine::setLogSink([this](const std::string&, const std::string& line) { logs_.push_back(line); });
  save_ = std::make_unique<SaveDir>();
  // SaveDir's path ends in '/', which is cut here because the file names below are appended with
  // their own: "/tmp/x/" becomes "/tmp/x".
  folder_ = save_->path().substr(0, save_->path().size() - 1);
  // The order decides which file wins: a table or map written to the temporary folder hides one of
  // the same name in the fixtures, and those hide the sample assets.
  engine::FileUtils::instance().setSearchPaths({folder_, fixtures, sampleAssets()});
  board::registerLevelAnimations();
  engine::Director& director = engine::Director::instance();
  director.reset();
  engine::MainQueue::instance().clear();
  engine::GLView* view = engine::GLView::create("board");
  view->setFrameSize(720, 1280);
  view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::FixedHeight);
  director.setOpenGLView(view);
  director.runWithScene(engine::Scene::create());
  director.step(0);
  // The fixed seed makes draws from `std::rand` repeat from run to run.
  std::srand(7);
  return true;
}

// The director lets go of its scene while the save folder still exists; only then does dropping
// `save_` delete the folder. The log sink goes last, so lines logged during the teardown are still
// captured.
void BoardWorld::finish() {
  engine::Director::instance().reset();
  engine::MainQueue::instance().clear();
  engine::NotificationCenter::instance().clear();
  save_.reset();
  engine::setLogSink(nullptr);
}

GameKernel* BoardWorld::open(int level) {
  GameKernel* kernel = build(level);
  if (kernel != nullptr) finishStart(*kernel);
  return kernel;
}

GameKernel* BoardWorld::build(int level) {
  // The table is written once per world, so a record set after the first open has no effect.
  // `useSampleTable` raises the same flag beforehand, and then nothing is written.
  if (!tableWritten_) {
    std::ofstream out(folder_ + "/target.xml");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    // Every level from 1 to `kLevelCount` gets an entry, with the default texts where no record
    // was set, so any of them can be opened.
    for (int n = 1; n <= TargetUtils::kLevelCount; ++n) {
      const auto found = records_.find(n);
      const RecordText r = found != records_.end() ? found->second : RecordText();
      out << "<key>" << n << "</key><dict><key>mode</key><string>" << r.mode << "</string><key>move</key><string>"
          << r.move << "</string><key>conditionnumber</key><string>" << r.conditionNumber
          << "</string><key>condition</key><string>" << r.condition << "</string><key>show</key><string>" << r.show
          << "</string><key>star</key><string>" << r.star << "</string><key>hard</key><string>" << r.hard
          << "</string></dict>\n";
    }
    out << "</dict></plist>\n";
    // The stream closes at the end of this block, so the whole table is on disk before the
    // controller is created.
    tableWritten_ = true;
  }
  // `create` takes no level, so the current level has to be set before the call.
  LevelScene::curLevel = level;
  GameKernel* kernel = GameKernel::create();
  if (kernel != nullptr) engine::Director::instance().getRunningScene()->addChild(kernel);
  return kernel;
}

GameKernel* BoardWorld::openText(const std::string& text, int level) {
  board::Board b;
  std::string error;
  // Parsing comes first, so a text that fails leaves no map file and no controller behind.
  if (!board::parseBoard(text, b, error)) {
    engine::log("BoardWorld: board text: %s", error.c_str());
    return nullptr;
  }
  // The result is ignored because the folder already exists from the second text board on.
  mkdir((folder_ + "/map").c_str(), 0700);
  std::ofstream map(folder_ + "/map/map" + std::to_string(level) + ".tmx");
  // The map is two tiles larger than the board each way: a board of 9 by 9 gets a map of 11 by 11.
  map << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.2\" orientation=\"orthogonal\" width=\""
      << b.cols + 2 << "\" height=\"" << b.rows + 2
      << "\" tilewidth=\"78\" tileheight=\"78\"><objectgroup id=\"1\" name=\"obj\"/></map>\n";
  // Closed by hand to flush the map before `build` creates the controller, as the stream itself
  // lives until the function returns.
  map.close();
  GameKernel* kernel = build(level);
  if (kernel == nullptr) return nullptr;
  // The board replaces the controller's own before any frame runs, so the start sequence plays on
  // the board of the text.
  kernel->setBoard(b);
  finishStart(*kernel);
  return kernel;
}

void BoardWorld::finishStart(GameKernel& kernel) const {
  if (!startLevels) return;
  // A level decided during its start also ends the wait, even if input is not enabled. The answer
  // of `playUntil` is dropped: after `kStartLimit` seconds the caller gets the controller in
  // whatever state it has reached.
  playUntil([&kernel] {
    return kernel.levelStart.startDone && (kernel.inputEnabled || kernel.outcome != GameKernel::Outcome::None);
  }, kStartLimit);
}

void BoardWorld::play(double seconds) {
  const double dt = 1.0 / 48;
  // Only the director is stepped; unlike `AppWorld::play`, this does not advance the clock seam. A
  // call with 1/48 s runs exactly one frame, which `playUntil` relies on to test its condition
  // between frames.
  for (double left = seconds; left > 1e-9; left -= dt) engine::Director::instance().step(left < dt ? left : dt);
}

engine::Vec2 BoardWorld::cellCentre(const GameKernel& kernel, int column, int row) {
  return kernel.convertToWorldSpace(kernel.getActualPoint(kernel.getPoint(column, row)));
}

void BoardWorld::tapAt(const engine::Vec2& point) {
  engine::EventDispatcher& events = engine::Director::instance().eventDispatcher();
  events.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, point);
  events.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, point);
}

bool BoardWorld::playHintSwap(const GameKernel& kernel, board::Swap* played) {
  board::Board b = kernel.snapshot();
  board::Swap s;
  // The search works on a snapshot, and leaving here comes before any touch is sent, so the
  // controller is unchanged when there is no swap.
  if (!board::hintSwap(b, s)) return false;
  if (played != nullptr) *played = s;
  const engine::Vec2 from = cellCentre(kernel, s.a.column, s.a.row);
  const engine::Vec2 to = cellCentre(kernel, s.b.column, s.b.row);
  engine::EventDispatcher& events = engine::Director::instance().eventDispatcher();
  events.dispatchTouch(engine::EventDispatcher::TouchPhase::Began, 0, from);
  events.dispatchTouch(engine::EventDispatcher::TouchPhase::Moved, 0, to);
  events.dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, 0, to);
  return true;
}

bool BoardWorld::logged(const std::string& part) const { return timesLogged(part) > 0; }

int BoardWorld::timesLogged(const std::string& part) const {
  int n = 0;
  // A line counts once however often it contains the text.
  for (const std::string& line : logs_) n += line.find(part) != std::string::npos ? 1 : 0;
  return n;
}

int BoardWorld::played(const std::string& path) {
  int n = 0;
  // The comparison adds 0 or 1; the path must match in full, not in part.
  for (const engine::AudioCall& call : engine::AudioEngine::calls()) n += call.op == "play2d" && call.path == path;
  return n;
}

}  // namespace boardtest
