// Loading the game library: dlopen with every symbol bound at once, then one dlsym per entry.
#include "GameLibrary.h"

#include <dlfcn.h>

namespace host {
namespace {

// The entry `symbol` when the library has it, else null.
template <typename Fn>
void lookUpOptional(void* handle, const char* symbol, Fn& out) {
  // A missing symbol leaves null here without an error text, so a caller must test the pointer
  // before calling through it.
  out = reinterpret_cast<Fn>(dlsym(handle, symbol));
}

// Fn is deduced from the field passed in, so the cast takes the type the header declares. On
// failure the field keeps its old value and error names the symbol.
template <typename Fn>
bool lookUp(void* handle, const char* symbol, Fn& out, std::string& error) {
  void* address = dlsym(handle, symbol);
  if (!address) {
    error = std::string("the game library has no entry ") + symbol;
    return false;
  }
  out = reinterpret_cast<Fn>(address);
  return true;
}

}  // namespace

// HOST_LOOK_UP(nativeTick) looks up "Java_org_standin_engine_EngineNative_nativeTick" and stores
// it in library.nativeTick. It needs locals called library and error where it is used.
#define HOST_LOOK_UP(name) \
  lookUp(library.handle, "Java_org_standin_engine_EngineNative_" #name, library.name, error)

bool openGameLibrary(const std::string& path, GameLibrary& out, std::string& error) {
  GameLibrary library;
  // RTLD_NOW: a library that cannot resolve a symbol fails here with a clear message, not in the middle of a run.
  library.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library.handle) {
    // dlerror may return null, and a std::string cannot be built from null, hence the fallback
    // text.
    const char* why = dlerror();
    error = "cannot load the game library '" + path + "': " + (why ? why : "unknown reason");
    return false;
  }
  // The && chain stops at the first failed lookup, so error names that entry and later ones are
  // not tried.
  const bool ok = lookUp(library.handle, "JNI_OnLoad", library.onLoad, error) && HOST_LOOK_UP(nativeSetAssetPaths) &&
                  HOST_LOOK_UP(nativeSetWritablePath) && HOST_LOOK_UP(nativeSetClock) && HOST_LOOK_UP(nativeSeed) &&
                  HOST_LOOK_UP(nativeSetLogEcho) && HOST_LOOK_UP(nativeInit) && HOST_LOOK_UP(nativeTick) &&
                  HOST_LOOK_UP(nativeTouchesBegin) && HOST_LOOK_UP(nativeTouchesMove) &&
                  HOST_LOOK_UP(nativeTouchesEnd) && HOST_LOOK_UP(nativeTouchesCancel) &&
                  HOST_LOOK_UP(nativeKeyBack) && HOST_LOOK_UP(nativeOnPause) && HOST_LOOK_UP(nativeOnResume) &&
                  HOST_LOOK_UP(nativeDump) && HOST_LOOK_UP(nativeTakeLog) && HOST_LOOK_UP(nativeIsIdle) &&
                  HOST_LOOK_UP(nativeDesignSize) && HOST_LOOK_UP(nativeShutdown);
  if (!ok) {
    // The local struct is the only holder of this handle. Pointers already looked up die with it,
    // and out has not been touched.
    dlclose(library.handle);
    return false;
  }
  lookUpOptional(library.handle, kDebugOpenLevelEntry, library.debugOpenLevel);
  lookUpOptional(library.handle, kDebugBoardEntry, library.debugBoard);
  lookUpOptional(library.handle, kDebugStateEntry, library.debugState);
  lookUpOptional(library.handle, kDebugCellEntry, library.debugCell);
  lookUpOptional(library.handle, kDebugInputEntry, library.debugInput);
  lookUpOptional(library.handle, kDebugBoosterEntry, library.debugBooster);
  lookUpOptional(library.handle, kDebugHintEntry, library.debugHint);
  lookUpOptional(library.handle, kDebugOutcomeEntry, library.debugOutcome);
  lookUpOptional(library.handle, kDebugFindEntry, library.debugFind);
  lookUpOptional(library.handle, kDebugLoadingEntry, library.debugLoading);
  lookUpOptional(library.handle, kDebugSceneEntry, library.debugScene);
  lookUpOptional(library.handle, kDebugSetEntry, library.debugSet);
  lookUpOptional(library.handle, kDebugClockEntry, library.debugClock);
  // GameLibrary has no destructor that closes the handle, so this plain copy hands it to the
  // caller and the local's end leaves the library loaded.
  out = library;
  return true;
}

#undef HOST_LOOK_UP

}  // namespace host
