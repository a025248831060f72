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
  // The game's debugging entries (plain C functions, not Java natives); null when the library lacks them.
  int (*debugOpenLevel)(int level) = nullptr;  // opens a level as the level scene would; 1 when it has a board
  const char* (*debugBoard)() = nullptr;        // the running board as text, one line a row
};

#undef HOST_ENTRY

// Loads the library at `path` and looks up every entry; false with `error` naming the path or the first missing
// entry.
bool openGameLibrary(const std::string& path, GameLibrary& out, std::string& error);

}  // namespace host
