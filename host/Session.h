// One run of the game inside the host: the start-up calls a phone makes, the frame loop at 1/48 s of virtual
// time with the Java side's tick, and the script's steps (inputs, lifecycle, printing the screen and the log).
#pragma once

#include <jni.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "GameLibrary.h"
#include "Jvm.h"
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
};

class Session {
 public:
  // `java` and `game` must outlive the session; output (dumps, logs) goes to `out`.
  Session(JavaRuntime& java, const GameLibrary& game, std::FILE* out);

  // Finds the Java classes, links the library's SDK callbacks, then JNI_OnLoad, the settings, nativeInit and
  // the first frame. False with `error` when the engine's Java class is missing or JNI_OnLoad refuses.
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

 private:
  void injectTouch(Step::Kind kind, int id, double x, double y);
  void printBlock(const char* title, const std::string& text);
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
  int screenWidth_ = 0, screenHeight_ = 0;
  double designWidth_ = 0, designHeight_ = 0;  // points, as the library last reported
  long long frames_ = 0;
  bool started_ = false;
};

}  // namespace host
