// The play-time counter: one tick a second of foreground play, kept under "Spin_Times", which paces the prize
// wheel's free video spin. Created at launch, reached through m_pSchedule, stopped (and saved) at exit. Main
// thread only.
#pragma once

#include "engine/ref.h"

class GlobalSchedule : public engine::Ref {
 public:
  // The store's key of the play-time count, in seconds.
  static constexpr const char* kStoreKey = "Spin_Times";

  // The running counter, or null before start and after stop.
  static GlobalSchedule* m_pSchedule;

  // Creates the counter from "Spin_Times" and ticks it every `interval` seconds after `delay` seconds, on the
  // timers that run in every scene. A second start while one runs is refused with a log line.
  static void start(float interval, float delay);
  // Stores the counter under "Spin_Times", removes its tick and deletes it. Nothing without a counter.
  static void stop();
  // Stores the counter under "Spin_Times" and keeps it running (the app going to the background).
  static void save();
  // Seconds counted since the last reset; 0 without a counter.
  static int getPlayTimes();
  // Stores 0 under "Spin_Times" and restarts the count at 0.
  static void reset();

  // The tick: one more second.
  void globalUpdate(float dt);

  int playTimes = 0;  // ticks since the last reset

 private:
  GlobalSchedule();
  ~GlobalSchedule() override;
};
