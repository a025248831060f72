// The player's lives: at most maxLife regenerated lives, one more every regenTime seconds while fewer remain, and
// unlimited-lives periods granted by rewards and purchases. The count itself is the stored "life", which screens
// write directly; this node (in no scene) ticks once a second on the timers that run in every scene and, when it
// is created and when the app comes back from the background, catches up with the time that was not ticked.
//
// The catch-up measures from a checkpoint: the local time and the count ("timenow", "istimeone") stored
// together. Besides the catch-up itself, every moment that changes what the count means stores a checkpoint (a
// regenerated life, the start of counting after the cap, a period granted or ended, going to the background), so
// a restart neither counts a regenerated life twice nor cuts short a period granted during the run. Main thread.
#pragma once

#include "engine/node.h"

class LifeSystem : public engine::Node {
 public:
  // The singleton, created, caught up and ticking on first use; null only if the node cannot be initialised.
  static LifeSystem* getInstance();
  // Stops and forgets the singleton (a restart in tests).
  static void purgeInstance();
  // The app goes to the background: stores a checkpoint (nothing when no singleton exists).
  static void onEnterBackground();
  // The app comes back: catches up with the time spent in the background (nothing when no singleton exists).
  static void onEnterForeground();

  // What the screens ask of the lives, through the singleton (created on first use): the lives to play with (the
  // stored "life"; a store that holds none yet has the starting lives, "maxlife"), whether they are counted (no
  // unlimited-lives period runs), whether a level may start (a life left, or unlimited lives).
  static int lives();
  static bool livesCounted();
  static bool canPlay();
  // A lost level's life: while lives are counted, "life" - 1, never below 0. True when one was taken.
  static bool takeLife();
  // "life" = n (never below 0), the singleton's copy with it: the lives a refill or a purchase leaves.
  static void setLives(int n);

  // "life" = stored "life" (default: the starting lives, maxLife) + n, limited to 0 .. maxLife.
  void addLife(int n);
  // Starts an unlimited-lives period of `seconds`, or lengthens the running one by `seconds`.
  void setTwoHour(int seconds);
  // The per-second tick; `dt` is not used.
  void updata(float dt);
  // The catch-up from the stored checkpoint to now; stores a new checkpoint.
  void timeAndTime();

  static LifeSystem* _instance;  // the singleton, holding one reference; null until first use

  int maxLife = 5;         // the cap of regenerated lives ("maxlife")
  int life = 5;            // cached copy of the stored "life"
  bool isTimeOne = true;   // true = normal regeneration; false = an unlimited period runs ("istimeone")
  int timeNow = 0;         // seconds into the regeneration step or the period ("timenow")
  int regenTime = 1200;    // seconds per regenerated life
  int timeOver = 3600;     // seconds of the unlimited period ("timeOver")

 protected:
  LifeSystem();
  bool init();

 private:
  // Stores the local time now with timeNow and isTimeOne, in one store write: the point the next catch-up
  // measures from.
  void storeCheckpoint();

  bool wasFull_ = false;  // the last tick found the lives at the cap, so the count was not running
};
