// One read of "target.xml" in a fresh process, as the game does it at its first level: `board_records_probe bare`
// reads the file into a buffer and parses it in place with pugixml (the floor), `embedded` does the same with the
// parse options of the engine's walk, `board_records_probe table` reads the level table. It prints the read's CPU time (user and system, so page faults count) in nanoseconds; the
// records benchmark runs it once an iteration.
#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "board/TargetUtils.h"
#include "engine/files.h"
#include "engine/log.h"

namespace {

long long processCpuNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The floor: the bytes read once into a buffer that pugixml parses where it lies, with `options`.
bool bareParse(unsigned options) {
  const std::string path = engine::FileUtils::instance().fullPathFor("target.xml");
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::fseek(file, 0, SEEK_SET);
  std::unique_ptr<char[]> bytes(new char[static_cast<size_t>(size)]);
  const bool read = std::fread(bytes.get(), 1, static_cast<size_t>(size), file) == static_cast<size_t>(size);
  std::fclose(file);
  pugi::xml_document document;
  return read && document.load_buffer_inplace(bytes.get(), static_cast<size_t>(size), options);
}

}  // namespace

int main(int argc, char** argv) {
  struct Mode {
    const char* name;
    bool table;
    unsigned options;
  };
  // "embedded" parses as the engine's property-list walk does (each element's first text kept in the element),
  // so that the table read can also be set against the parse it makes itself.
  static const Mode kModes[] = {
      {"bare", false, pugi::parse_default},
      {"embedded", false, pugi::parse_default | pugi::parse_embed_pcdata},
      {"table", true, 0},
  };
  const Mode* mode = nullptr;
  for (const Mode& candidate : kModes) {
    if (argc == 2 && std::strcmp(argv[1], candidate.name) == 0) mode = &candidate;
  }
  if (mode == nullptr) {
    std::fprintf(stderr, "usage: board_records_probe bare|embedded|table\n");
    return 1;
  }
  engine::FileUtils::instance().setSearchPaths({TOLVANE_ASSETS_FOLDER, TOLVANE_GENERATED_FOLDER});
  // The versus records log a line each.
  engine::setLogSink([](const std::string&, const std::string&) {});
  const long long start = processCpuNanoseconds();
  const bool done = mode->table ? TargetUtils::getLevels() != nullptr : bareParse(mode->options);
  const long long spent = processCpuNanoseconds() - start;
  if (!done) {
    std::fprintf(stderr, "board_records_probe: target.xml missing or unreadable: build the assets first\n");
    return 2;
  }
  std::printf("%lld\n", spent);
  return 0;
}
