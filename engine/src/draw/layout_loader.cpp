// Loading layout files by the names the game uses. A file is read and parsed once and kept: screens such as the
// curtain are built from the same file many times in a run.
#include <map>

#include "engine/files.h"
#include "engine/layout.h"
#include "engine/log.h"

namespace engine {

namespace {

std::map<std::string, layout::Document>& parsed() {
  static std::map<std::string, layout::Document> documents;
  return documents;
}

// The parsed document of a file, or null (with a log line) when the file is missing or malformed.
const layout::Document* documentFor(const std::string& file) {
  const std::string fullPath = FileUtils::instance().fullPathFor(file);
  if (fullPath.empty()) {
    log("Layout \"%s\" not found", file.c_str());
    return nullptr;
  }
  auto& documents = parsed();
  auto found = documents.find(fullPath);
  if (found != documents.end()) return &found->second;
  std::string text;
  if (!FileUtils::instance().readFile(file, text)) {
    log("Layout \"%s\" could not be read", file.c_str());
    return nullptr;
  }
  layout::Document document;
  if (!layout::parse(text, file, document)) return nullptr;
  return &documents.emplace(fullPath, std::move(document)).first->second;
}

}  // namespace

Node* LayoutLoader::createNode(const std::string& file) {
  const layout::Document* document = documentFor(file);
  return document != nullptr ? layout::build(document->root) : nullptr;
}

Timeline* LayoutLoader::createTimeline(const std::string& file) {
  const layout::Document* document = documentFor(file);
  return document != nullptr ? Timeline::create(document->timeline) : nullptr;
}

void LayoutLoader::clearCache() { parsed().clear(); }

}  // namespace engine
