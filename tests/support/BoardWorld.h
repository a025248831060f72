// A level controller's world for tests and benchmarks: a fresh director with a 720 x 1280 view, a fresh save
// folder (SaveDir.h: the writable path, the key-value store and the game world reset) searched first (a generated
// level table, every record alike unless one is overridden, and maps written for boards given as text) before the
// board fixtures and the sample assets, a fixed seed, and log lines captured.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SaveDir.h"
#include "board/GameKernel.h"
#include "board/SwapSearch.h"
#include "engine/types.h"

namespace boardtest {

// The texts of one level record, as "target.xml" holds them.
struct RecordText {
  std::string mode = "1";
  std::string move = "20";
  std::string conditionNumber = "1";
  std::string condition = "11:10";
  std::string show = "10:10:10:10:10:0:0:0:0:0";
  std::string star = "100:200:300";
  std::string hard = "0";
};

class BoardWorld {
 public:
  // Makes the world; `fixtures` (a folder of maps and tables, such as the generated sample levels) is searched
  // after the temporary folder and before the sample assets.
  bool start(const std::string& fixtures);
  // Tears it down and removes the temporary folder.
  void finish();

  // Overrides the record of one level; call before the first open.
  void setRecord(int level, const RecordText& record) { records_[level] = record; }
  // Writes no level table of its own: open reads the one the fixtures hold (the sample levels' "target.xml"), or
  // finds none. Call before the first open.
  void useSampleTable() { tableWritten_ = true; }
  // Writes the level table (once) and builds the controller of `level` on the running scene; null when the
  // set-up failed. With `startLevels` the level's start sequence is played out first (see below).
  GameKernel* open(int level);
  // Opens `level` on a plain map of the text's size and puts the board of `text` (board text, see BoardText.h)
  // on it; null when the text does not parse (the error is logged) or the set-up failed. With `startLevels`
  // the start sequence runs on that board.
  GameKernel* openText(const std::string& text, int level = 990);
  // The temporary folder searched first and written to (the writable path and the store), without a final '/'.
  const std::string& folder() const { return folder_; }

  // Steps frames of 1/48 s for `seconds` of game time.
  static void play(double seconds);
  // Steps frames until `done` answers true or `limit` seconds have passed; true when it answered true.
  template <typename Done>
  static bool playUntil(Done done, double limit) {
    for (double t = 0; t < limit; t += 1.0 / 48) {
      if (done()) return true;
      play(1.0 / 48);
    }
    return done();
  }

  // The centre of cell (column, row) of `kernel`'s board in world design points, where a finger touches it.
  static engine::Vec2 cellCentre(const GameKernel& kernel, int column, int row);
  // A tap of finger 0 at `point` (world design points): down and up, with no frame between.
  static void tapAt(const engine::Vec2& point);
  // Plays the hint's swap of `kernel`'s board as a finger would (down on the first cell, a move to the second, up
  // there), without running a frame; false, touching nothing, when the board has no swap. `played` (may be null)
  // receives the swap.
  static bool playHintSwap(const GameKernel& kernel, board::Swap* played = nullptr);

  // True when a captured log line contains `part`.
  bool logged(const std::string& part) const;
  // How many captured log lines contain `part`.
  int timesLogged(const std::string& part) const;
  // The log lines captured since the start or the last clearLog, oldest first.
  const std::vector<std::string>& logLines() const { return logs_; }
  // Forgets the captured log lines.
  void clearLog() { logs_.clear(); }
  // How often the sound `path` was started since the audio engine's record was last cleared.
  static int played(const std::string& path);

  // When true (the default), open and openText return once the level's start sequence has ended and the board
  // takes input (or the level was decided), at most kStartLimit seconds of game time later; tests of the start
  // itself set it false and get the controller as its set-up leaves it.
  bool startLevels = true;
  static constexpr double kStartLimit = 15;

 private:
  GameKernel* build(int level);
  void finishStart(GameKernel& kernel) const;

  std::unique_ptr<SaveDir> save_;
  std::string folder_;
  std::vector<std::string> logs_;
  std::map<int, RecordText> records_;
  bool tableWritten_ = false;
};

}  // namespace boardtest
