// Runs the built host program as a person would, without a shell: the arguments go as they are (no quoting), its
// standard output and standard error are collected from files in a folder of the caller's, and its exit code is
// kept; the options a committed script names; and the reading of what `state` printed. For the tests that play
// the host on the real game library.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace hostrunner {

struct Output {
  int exitCode = -1;  // -1 when the host could not be started or did not exit by itself
  std::string out;
  std::string err;
};

// The whole text of the file at `path`, empty when it cannot be read.
inline std::string fileText(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return "";
  std::string text(static_cast<std::size_t>(size), '\0');
  std::ifstream in(path, std::ios::binary);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// Runs `binary` with `args`; its output goes through `folder` (which must exist), which is also its TMPDIR. The
// environment is the test's, with the sanitizer options the host's JVM needs (it handles SIGSEGV itself; the
// host's build leaves the JVM's own allocations out of the leak report).
inline Output run(const std::string& binary, const std::vector<std::string>& args, const std::string& folder) {
  const std::string outPath = folder + "/host-stdout.txt";
  const std::string errPath = folder + "/host-stderr.txt";
  std::vector<std::string> words = {binary};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  std::vector<std::string> settings = {"TMPDIR=" + folder,
                                       "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=1",
                                       "LSAN_OPTIONS=print_suppressions=0"};
  std::vector<char*> envp;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string name = std::string(*entry).substr(0, std::string(*entry).find('='));
    if (name != "TMPDIR" && name != "ASAN_OPTIONS" && name != "LSAN_OPTIONS") envp.push_back(*entry);
  }
  for (std::string& setting : settings) envp.push_back(setting.data());
  envp.push_back(nullptr);

  Output output;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, binary.c_str(), &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (started != 0) return output;
  int status = 0;
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) output.exitCode = WEXITSTATUS(status);
  output.out = fileText(outPath);
  output.err = fileText(errPath);
  return output;
}

// A fresh folder "/tmp/<prefix>-XXXXXX", removed with everything in it when the object goes; path() is empty when
// it could not be made.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The options a committed script names on its first line, "# args: OPTIONS": split at spaces, a double-quoted
// stretch kept as one word without its quotes (`--time "2024-06-03 10:00:00"`). Empty when the line is missing.
inline std::vector<std::string> scriptOptions(const std::string& script) {
  std::istringstream lines(hostrunner::fileText(script));
  std::string first;
  std::getline(lines, first);
  const std::string prefix = "# args: ";
  if (first.compare(0, prefix.size(), prefix) != 0) return {};
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  bool inWord = false;
  for (const char c : first.substr(prefix.size())) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (c == ' ' && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// One `state` of a committed script as a test checks it: what the step is, and the fields (" name=value " texts)
// its line must hold.
struct Step {
  const char* what;
  std::vector<const char*> fields;
};

// The scene lines of `state` ("scene=..."), in order, each with a space added at its end so that every field can
// be looked for as " name=value ".
inline std::vector<std::string> sceneLines(const std::string& out) {
  std::vector<std::string> found;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.compare(0, 6, "scene=") == 0) found.push_back(line + " ");
  }
  return found;
}

}  // namespace hostrunner

// Each of `fields` (" name=value " texts) is in `line`; `why` names the step in the message.
#define EXPECT_FIELDS(line, fields, why)                                                                      \
  for (const char* field : (fields)) {                                                                        \
    EXPECT_NE((line).find(field), std::string::npos) << (why) << ": missing " << field << "\nin: " << (line); \
  }
