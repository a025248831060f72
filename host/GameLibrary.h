// The game library as the host sees it: a dlopen()ed shared object and its native entry points, looked up by
// their JNI names. The pointer types come from engine/platform.h, so a changed signature fails to compile here.
#pragma once

#include <string>

#include "engine/platform.h"

namespace host {

#define HOST_ENTRY(name) decltype(&Java_org_standin_engine_EngineNative_##name) name = nullptr

struct GameLibrary {
  void* handle = nullptr;  // the dlopen handle; kept open until the process ends
  decltype(&JNI_OnLoad) onLoad = nullptr;
  HOST_ENTRY(nativeSetAssetPaths);
  HOST_ENTRY(nativeSetWritablePath);
  HOST_ENTRY(nativeSetClock);
  HOST_ENTRY(nativeSeed);
  HOST_ENTRY(nativeSetLogEcho);
  HOST_ENTRY(nativeInit);
  HOST_ENTRY(nativeTick);
  HOST_ENTRY(nativeTouchesBegin);
  HOST_ENTRY(nativeTouchesMove);
  HOST_ENTRY(nativeTouchesEnd);
  HOST_ENTRY(nativeTouchesCancel);
  HOST_ENTRY(nativeKeyBack);
  HOST_ENTRY(nativeOnPause);
  HOST_ENTRY(nativeOnResume);
  HOST_ENTRY(nativeDump);
  HOST_ENTRY(nativeTakeLog);
  HOST_ENTRY(nativeIsIdle);
  HOST_ENTRY(nativeDesignSize);
  HOST_ENTRY(nativeShutdown);
  // The game's debugging entries (plain C functions, not Java natives, src/board/DebugBoard.cpp and, for
  // debugFind and debugScene, src/scenes/DebugScene.cpp); null when the library lacks them. Returned text belongs
  // to the library and stays valid until the entry's next call.
  int (*debugOpenLevel)(int level) = nullptr;  // opens a level in a new level scene; the level played, 0 none
  const char* (*debugBoard)() = nullptr;        // the running board as text, one line a row
  const char* (*debugState)() = nullptr;        // "moves=.. score=.. ... decision=..", or "no board"
  // -1 no board, 0 outside it, 1 an empty cell, 2 a cell with a tile; *x, *y: its centre, world design points
  int (*debugCell)(int column, int row, float* x, float* y) = nullptr;
  int (*debugInput)() = nullptr;                 // -1 no board, 0 the board takes no input now, 1 it does
  int (*debugBooster)(int slot) = nullptr;       // selects booster slot 0..2: 1 selected, 0 refused (logged)
  int (*debugHint)(int* column1, int* row1, int* column2, int* row2) = nullptr;  // the hint's swap: 1, none: 0
  // -1 no board, 0 not decided, 1 won, 2 lost; *handedOn: 1 once the outcome was handed on (win or loss screens)
  int (*debugOutcome)(int* handedOn) = nullptr;
  // The centre of the topmost visible node named by a path ("NAME" or "A/B"): 1 found, 0 none
  int (*debugFind)(const char* path, float* x, float* y) = nullptr;
  int (*debugLoading)() = nullptr;  // 1 while the running scene is the loading scene, else 0
  // "scene=.. level=.. coins=.. lives=.. maxlevel=.. popups=..": the running scene and the player's state
  const char* (*debugScene)() = nullptr;
  // Stores `value` under `key` in the game's key-value store, as a bool (1 true, 0 false) when `isBool` is 1, else
  // as an integer: 1 written, 0 refused or not written (logged). Called before the game starts.
  int (*debugSet)(const char* key, int isBool, int value) = nullptr;
  long long (*debugClock)() = nullptr;  // the game clock's time now, seconds since the epoch
};

// The symbol names of the debugging entries, for the lines that say one is missing.
constexpr const char* kDebugOpenLevelEntry = "tolvane_debug_open_level";
constexpr const char* kDebugBoardEntry = "tolvane_debug_board";
constexpr const char* kDebugStateEntry = "tolvane_debug_state";
constexpr const char* kDebugCellEntry = "tolvane_debug_cell";
constexpr const char* kDebugInputEntry = "tolvane_debug_input";
constexpr const char* kDebugBoosterEntry = "tolvane_debug_booster";
constexpr const char* kDebugHintEntry = "tolvane_debug_hint";
constexpr const char* kDebugOutcomeEntry = "tolvane_debug_outcome";
constexpr const char* kDebugFindEntry = "tolvane_debug_find";
constexpr const char* kDebugLoadingEntry = "tolvane_debug_loading";
constexpr const char* kDebugSceneEntry = "tolvane_debug_scene";
constexpr const char* kDebugSetEntry = "tolvane_debug_set";
constexpr const char* kDebugClockEntry = "tolvane_debug_clock";

#undef HOST_ENTRY

// Why a command needs a debugging entry the library lacks: "the game library lacks <entry>".
inline std::string lacksEntry(const char* entry) { return std::string("the game library lacks ") + entry; }

// Loads the library at `path` and looks up every entry; false with `error` naming the path or the first missing
// native entry (a missing debugging entry only leaves its pointer null).
bool openGameLibrary(const std::string& path, GameLibrary& out, std::string& error);

}  // namespace host
