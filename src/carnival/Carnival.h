// The event map scene. Its statics carry the event run between the event map, the event level and its popups;
// main thread only.
#pragma once

class Carnival {
 public:
  static int g_curLevel;    // the event level being played, or the one just won
  static bool m_isPlay;     // an event run is in progress
  static bool m_playNext;   // an event level was just won; the event map plays the after-win sequence
  static bool m_isfree;     // the free video retry of the current event level was used

  // Whether the event map can be shown: false until the event's screens exist, so that nothing leads to it (the
  // map's event intro waits for it).
  static bool eventMapReady() { return false; }
};
