// The host program: plays the phone around the game library. It reads the command line and the scripts (bad
// input ends it with exit code 1 before anything starts), starts a JVM and the library (a failure there is exit
// code 2), runs the scripts on the virtual clock and prints what they ask for (output that cannot be written
// ends the run with exit code 3, a command that must succeed and fails, such as a press that finds nothing, with
// exit code 4).
#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "GameLibrary.h"
#include "Jvm.h"
#include "Options.h"
#include "Script.h"
#include "Session.h"
#include "TextFile.h"

#ifndef HOST_GAME_LIBRARY
#define HOST_GAME_LIBRARY "libgame.so"
#endif
#ifndef HOST_SAMPLE_ASSETS
#define HOST_SAMPLE_ASSETS ""
#endif
#ifndef HOST_GENERATED_ASSETS
#define HOST_GENERATED_ASSETS ""
#endif

namespace {

constexpr int kExitBadInput = 1;
constexpr int kExitSetUp = 2;
constexpr int kExitOutput = 3;
constexpr int kExitCommandFailed = 4;
// The bound of --until-idle, virtual seconds.
constexpr double kIdleLimitSeconds = 600.0;

int fail(int code, const std::string& message) {
  std::fprintf(stderr, "host: %s\n", message.c_str());
  return code;
}

// The message of a failed write to standard output, errno `error` (0: unknown).
std::string outputFailure(int error) {
  return std::string("cannot write to standard output: ") + (error != 0 ? std::strerror(error) : "write error");
}

// `path` made absolute: the game builds its saved files' names from the writable path, and a relative name would
// be looked up in the asset folders instead.
std::string absolutePath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal().string();
}

std::string fromEnvironmentOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

// The asset search path: the command line's folders, then the sample assets (those that exist).
std::vector<std::string> assetSearchPath(const std::vector<std::string>& given) {
  std::vector<std::string> dirs;
  for (const std::string& dir : given) dirs.push_back(absolutePath(dir));
  for (const std::string& sample : {fromEnvironmentOr("TOLVANE_ASSETS", HOST_SAMPLE_ASSETS),
                                    fromEnvironmentOr("TOLVANE_GENERATED_ASSETS", HOST_GENERATED_ASSETS)}) {
    std::error_code ec;
    if (!sample.empty() && std::filesystem::is_directory(sample, ec)) dirs.push_back(sample);
  }
  return dirs;
}

// A fresh folder under $TMPDIR (or /tmp); "" when it cannot be made.
std::string makeTemporaryFolder() {
  std::string pattern = fromEnvironmentOr("TMPDIR", "/tmp");
  pattern += "/tolvane-host-XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : "";
}

}  // namespace

int main(int argc, char** argv) {
  host::Options options;
  std::string error;
  if (!host::parseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    return fail(kExitBadInput, error);
  }
  if (options.help) {
    std::fputs(host::usageText().c_str(), stdout);
    return host::flushStream(stdout) ? 0 : fail(kExitOutput, outputFailure(errno));
  }

  std::vector<host::Command> commands;
  for (const host::ScriptSource& source : options.scripts) {
    std::string text = source.text;
    std::error_code ec;
    // A folder opens like a file and reads as nothing, which would play an empty script.
    if (!source.inlineText && std::filesystem::is_directory(source.text, ec)) {
      return fail(kExitBadInput, "--script: '" + source.text + "' is a folder, not a script file");
    }
    if (!source.inlineText && !host::readTextFile(source.text, text)) {
      return fail(kExitBadInput, "--script: cannot read '" + source.text + "'");
    }
    if (!host::parseScript(text, source.inlineText ? "-e" : source.text, commands, error)) {
      return fail(kExitBadInput, error);
    }
  }
  for (const std::string& dir : options.assetDirs) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return fail(kExitBadInput, "--assets: no such folder '" + dir + "'");
  }
  host::StartSettings settings;
  settings.assetDirs = assetSearchPath(options.assetDirs);
  settings.screenWidth = options.screenWidth;
  settings.screenHeight = options.screenHeight;
  settings.hasSeed = options.hasSeed;
  settings.seed = options.seed;
  settings.echoLog = !options.quiet;
  settings.storeSettings = options.storeSettings;
  if (options.hasTime) {
    if (!host::toEpoch(options.time, settings.clock)) return fail(kExitBadInput, "--time: not a time of this machine");
    settings.hasClock = true;
  }
  std::string temporarySave;
  if (options.saveDir.empty()) {
    temporarySave = makeTemporaryFolder();
    if (temporarySave.empty()) return fail(kExitSetUp, "cannot make a temporary save folder");
    settings.writablePath = temporarySave;
  } else {
    std::error_code ec;
    std::filesystem::create_directories(options.saveDir, ec);
    if (!std::filesystem::is_directory(options.saveDir, ec)) {
      return fail(kExitBadInput, "--save: cannot use '" + options.saveDir + "' as a folder");
    }
    settings.writablePath = absolutePath(options.saveDir);
  }
  // From here on the temporary save folder exists, so every way out goes through `finish`.
  auto finish = [&](int code) {
    std::error_code ec;
    if (!temporarySave.empty()) std::filesystem::remove_all(temporarySave, ec);
    return code;
  };

  host::JavaRuntime java;
  if (!java.start(host::hostClassPath(), error)) return finish(fail(kExitSetUp, error));
  host::GameLibrary game;
  const std::string libPath = options.libPath.empty() ? HOST_GAME_LIBRARY : options.libPath;
  if (!host::openGameLibrary(libPath, game, error)) return finish(fail(kExitSetUp, error));

  host::Session session(java, game, stdout);
  if (!session.start(settings, error)) return finish(fail(kExitSetUp, error));
  if (options.untilIdle && !session.runUntilIdle(kIdleLimitSeconds)) {
    std::fprintf(stderr, "host: still busy after %.0f s of game time\n", kIdleLimitSeconds);
  }
  // Without a script the host shows the screen once.
  if (options.scripts.empty()) {
    host::Command show;
    show.kind = host::CommandKind::Dump;
    commands.push_back(show);
  }
  bool running = true;
  for (size_t i = 0; running && i < commands.size(); ++i) {
    for (const host::Step& step : host::expandCommand(commands[i])) {
      // Nobody would see the rest of the run once its output is lost.
      if (!session.perform(step) || session.outputFailed()) {
        running = false;
        break;
      }
    }
  }
  session.shutdown();
  int outputError = session.outputError();
  bool outputOk = !session.outputFailed();
  if (!host::flushStream(stdout) && outputOk) {
    outputOk = false;
    outputError = errno;
  }
  if (!outputOk) return finish(fail(kExitOutput, outputFailure(outputError)));
  return finish(session.commandFailed() ? kExitCommandFailed : 0);
}
