// The property-list reader into a Value tree: pugixml parses the XML, the shared walk checks and indexes it, and
// the index is turned into Values.
#include "engine/plist.h"

#include "engine/files.h"
#include "plist_index.h"

namespace engine {
namespace {

Value valueOf(const PlistEntry* entry) {
  const PlistEntry* const end = entry + entry->size;
  if (entry->kind == PlistKind::Dictionary) {
    ValueMap members;
    // A repeated key keeps its last value, as a dictionary assignment would.
    for (const PlistEntry* member = entry + 1; member < end; member += member->size) {
      members[member->key] = valueOf(member);
    }
    return Value(std::move(members));
  }
  if (entry->kind == PlistKind::Array) {
    ValueVector elements;
    for (const PlistEntry* element = entry + 1; element < end; element += element->size) {
      elements.push_back(valueOf(element));
    }
    return Value(std::move(elements));
  }
  return plist_internal::leafValue(*entry);
}

}  // namespace

bool parsePlist(const std::string& text, Value& out, const std::string& source) {
  out = Value();
  pugi::xml_document document;
  std::vector<PlistEntry> index;
  if (!plist_internal::indexDocument(document, document.load_buffer(text.data(), text.size()), source, index)) {
    return false;
  }
  out = valueOf(index.data());
  return true;
}

bool readPlist(const std::string& name, Value& out) {
  std::string text;
  if (!FileUtils::instance().readFile(name, text)) {
    out = Value();
    return false;
  }
  return parsePlist(text, out, name);
}

}  // namespace engine
