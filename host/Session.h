// One run of the game inside the host: the start-up calls a phone makes, the frame loop at 1/48 s of virtual
// time with the Java side's ticks (the SDK class's, then the Facebook plug-in's), and the script's steps (inputs, lifecycle, printing the screen and the log).
#pragma once

#include <jni.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "GameLibrary.h"
#include "Jvm.h"
#include "Options.h"
#include "Script.h"

namespace host {

// What the phone tells the game before it starts.
struct StartSettings {
  std::vector<std::string> assetDirs;  // search order, earlier wins
  std::string writablePath;
  bool hasClock = false;
  std::time_t clock = 0;  // seconds since the epoch
  bool hasSeed = false;
  int seed = 0;
  int screenWidth = 720, screenHeight = 1280;  // pixels
  bool echoLog = true;
  // Written into the game's store (in the writable path) before the game starts, in order.
  std::vector<StoreSetting> storeSettings;
};

// Flushes `out`; false when anything written to it was lost (errno tells why).
bool flushStream(std::FILE* out);

class Session {
 public:
  // `java` and `game` must outlive the session; output (dumps, logs) goes to `out`.
  Session(JavaRuntime& java, const GameLibrary& game, std::FILE* out);

  // Finds the Java classes, links the library's SDK callbacks, then JNI_OnLoad, the settings (the store's keys
  // once the writable path is given), nativeInit and the first frame. False with `error` when the engine's Java
  // class is missing, JNI_OnLoad refuses or a store key cannot be written.
  bool start(const StartSettings& settings, std::string& error);

  // Runs `count` frames: the Java side's tick, then the library's.
  void runFrames(int count);
  // Runs frames until the library and the Java side have nothing pending, for at most `maxSeconds` of virtual
  // time. True when idle was reached.
  bool runUntilIdle(double maxSeconds);
  // Performs one step; false when it asks to quit.
  bool perform(const Step& step);
  // Ends the game (nativeShutdown).
  void shutdown();

  // Virtual seconds run since start.
  double elapsed() const { return frames_ * kFrameSeconds; }
  // True once a write to the output failed (the output is then lost: the run should end).
  bool outputFailed() const { return outputFailed_; }
  // The errno of the first failed write, 0 when none failed.
  int outputError() const { return outputError_; }
  // True once a command that must succeed failed (a press that found no node); the run then ends.
  bool commandFailed() const { return commandFailed_; }

 private:
  // A cell's centre as the game answers for it.
  struct CellAnswer {
    int kind = -1;        // tolvane_debug_cell's answer: -1 no board, 0 outside, 1 empty, 2 holds a tile
    double x = 0, y = 0;  // world design points, when inside
  };

  void injectTouch(Step::Kind kind, int id, double x, double y);
  // Asks the library for its design size (designWidth_, designHeight_); keeps the last one when it gives none.
  void refreshDesignSize();
  void printBlock(const char* title, const std::string& text);
  // Prints "host: <what>: <why>" to the output: a command that was not carried out, and why.
  void refuse(const std::string& what, const std::string& why);
  // Prints one line to the output (a newline is added) and flushes it, noting a failed write.
  void printLine(const std::string& line);
  // Flushes the output and notes the first failed write.
  void flushOutput();
  // Performs the input and frame steps of a drag or a touch.
  void performAll(const std::vector<Step>& steps);
  // Tells the host's Java side how to answer the next videos or purchases (`method`: hostAnswerVideos or
  // hostAnswerPurchases).
  void setJavaAnswer(jmethodID method, const char* name, bool ok, double seconds);
  // Tells the host's Java side whether to answer the game's date requests from now on, and with which day
  // (`stamp`; 0: the clock's day).
  void setDateAnswer(bool answered, int stamp);
  // Tells the host's Facebook plug-in how to answer the next logins (Session_Plugin.cpp).
  void setLoginAnswer(const Step& step);
  // Tells the plug-in how to answer the next cloud requests, with the text of the step's file read now; a file
  // that cannot be read is refused and the answer stays as it was (Session_Plugin.cpp).
  void setCloudAnswer(const Step& step);
  // Runs one Java side's hostTick (`type`'s `tick`, null: none) for a frame; a Java exception is reported.
  void tickJava(jclass type, jmethodID tick, const char* name);
  // Whether one Java side has an answer still to deliver (`type`'s `pending`, null: none).
  bool javaPending(jclass type, jmethodID pending);
  // Moves the game's clock and the Java side's clock to `epochSeconds`.
  void setClock(std::time_t epochSeconds);
  // Plays `clock`: the jump the step names, or its refusal.
  void jumpClock(const Step& step);
  // Writes the settings into the game's store through its debugging entry; false with `error` when the library
  // lacks it or a key is not written.
  bool writeStoreSettings(const std::vector<StoreSetting>& settings, std::string& error);
  // Taps the centre of the topmost visible node the step names; false (the run ends, commandFailed) when there
  // is none.
  bool press(const Step& step);

  // ---- Playing a level through the game's debugging entries (Session_Board.cpp) -----------------------------
  // Opens `level`; says which level it plays when that is another one.
  void openLevel(int level);
  // Prints the state block.
  void printState();
  // Plays the step's swap as a drag from cell to cell, or refuses it.
  void swap(const Step& step);
  // Taps the step's cell, or refuses it.
  void tap(const Step& step);
  // Selects booster `slot` (0..2) and runs one frame, or refuses it.
  void selectBooster(int slot);
  // Plays up to `moves` hinted swaps, one line each, waiting for input before each and after the last.
  void autoplay(int moves);
  // Where cell (column, row) lies, as the game answers (tolvane_debug_cell must be present).
  CellAnswer cell(int column, int row);
  // Why the swap of (c1, r1) with (c2, r2) cannot be played now; "" when it can, with the two centres set.
  std::string swapRefusal(int column1, int row1, int column2, int row2, CellAnswer& from, CellAnswer& to);
  // Runs frames until the board takes input or the level is decided, for at most `maxSeconds` of game time. The
  // last answer of tolvane_debug_input: 1 on, 0 still off (at the bound or decided), -1 no board.
  int waitForInput(double maxSeconds);
  // How the level stands (tolvane_debug_outcome): -1 no board, 0 not decided (also when the library does not
  // say), 1 won, 2 lost; *handedOn (may be null): the outcome was handed on to the win or loss screens.
  int outcome(bool* handedOn);
  // The moves left as the state line says; -1 when the game does not say.
  int movesLeft();
  // Why autoplay cannot swap while a tutorial is shown (a panel waits for a tap, a spotlight for its booster); ""
  // when no tutorial holds the board.
  std::string lessonWait();
  // The log lines the library collected since the last call.
  std::string takeLog();
  bool isIdle();
  // Clears and reports a Java exception the library left pending after `entry` (the JVM forbids most calls
  // while one is pending).
  void reportJavaException(const char* entry);

  JavaRuntime& java_;
  const GameLibrary& game_;
  std::FILE* out_;
  jclass engineClass_ = nullptr;
  jclass sdkClass_ = nullptr;
  jmethodID sdkTick_ = nullptr;
  jmethodID sdkPending_ = nullptr;
  jmethodID sdkAnswerVideos_ = nullptr;
  jmethodID sdkAnswerPurchases_ = nullptr;
  jmethodID sdkAnswerDates_ = nullptr;
  jmethodID sdkHoldDate_ = nullptr;
  jmethodID sdkSetClock_ = nullptr;
  jclass pluginClass_ = nullptr;  // the host's Facebook plug-in; null when the class path lacks it
  jmethodID pluginTick_ = nullptr;
  jmethodID pluginPending_ = nullptr;
  jmethodID pluginAnswerLogins_ = nullptr;
  jmethodID pluginAnswerCloud_ = nullptr;
  int screenWidth_ = 0, screenHeight_ = 0;
  double designWidth_ = 0, designHeight_ = 0;  // points, as the library last reported
  long long frames_ = 0;
  bool started_ = false;
  bool outputFailed_ = false;
  bool commandFailed_ = false;
  int outputError_ = 0;
};

}  // namespace host
