// Music and sounds of the whole game on the engine's audio engine: the two player switches, the one piece of
// music or jingle that plays (the next one replaces it), the tile-landing limiter and the preloading of the
// game's sounds on a worker thread. Main thread only, except the preloading.
#pragma once

#include <string>

class AudioUtils {
 public:
  static bool music;   // the music switch
  static bool sound;   // the sound switch (also the win, loss and bonus jingles)
  static int nowid;    // the audio id of the music or jingle playing now; -1 when none
  static bool isBuzy;  // a tile-landing sound started less than 0.2 s ago

  // Music (loops, needs the music switch) and jingles (once, need the sound switch). Each first stops what
  // nowid plays, so with its switch off the result is silence.
  static void playLevelMusic();
  static void StartHomeMusic();
  static void playGameMusic();
  static void playWinMusic();
  static void playLoseMusic();
  static void playBonusMusic();

  // Sound effects, once, with the sound switch; not tracked.
  static void playClickSound();
  static void playSound(const std::string& path);
  static void playcoinSound(const std::string& path);
  // The clear sound; `level` (the combo count + 1) does not change the file.
  static void playClearSound(int level);
  // The tile-landing sound, at most one per 0.2 s of game time. The quiet time runs on the global timers, so a
  // scene change within it cannot leave the limiter stuck.
  static void playLandingSound();

  // Pause and resume `id` (id >= 0, with the sound switch on).
  static void pauseSound(int id);
  static void resumeSound(int id);
  // Pause and resume the music or jingle of nowid, whatever the switches (the app going to the background).
  static void pauseMusic();
  static void resumeMusic();

  // Preloads the game's 118 sounds, one request each in a fixed order; touches no other state (any thread).
  static void init();
  // Starts `body` (init() unless given; it must call init()) on a worker thread. Until finishPreloading has
  // joined that worker, a later call does nothing, even when the body has already ended.
  static void startPreloading(void (*body)() = &AudioUtils::init);
  // Waits for the worker to finish; called before the audio engine goes away (at exit). Safe without a worker.
  static void finishPreloading();
  // The sound files init() preloads, in order.
  static const char* const* preloadList(int& count);

 private:
  // Stops nowid, then starts `path` when `enabled`, storing its id.
  static void replaceMusic(const char* path, bool loop, bool enabled);
};
