// The level map scene. Screens pass nothing to each other as arguments: what the next screen must know travels
// through these statics, which live for the whole process and are touched on the main thread only.
#pragma once

class LevelScene {
 public:
  static int curLevel;           // the level to play (or being played); above 1750 the rank-mode slot
  static bool g_bringBoots[3];   // the pre-level boosters chosen for the coming level, by slot
  static int freeBoots;          // 1: the coming level starts with the free boosters of a rewarded video
  static bool playNext;          // the map is shown after a win and leads on to the next level
  static bool unlockNew;         // a win has just unlocked a new level; the map plays the unlocking once
  static bool gameLose;          // the loss popup was closed towards the map
  static bool g_gameRate;        // the rating prompt was offered since the app started
  static bool rewarding;         // a reward or transition animation runs; input that tests it is ignored
  static bool propshow;          // a popup is open on the map, or was opened during this map visit
  static int managelayer;        // map visits since the loading scene (plus coin shops closed by the back key)
  static int cur_task_num;       // task units gained in the level last played, not yet shown on the map
  static LevelScene* myLevelScene;  // the live map scene layer, or null; not owned
};
