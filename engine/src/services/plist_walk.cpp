// The visiting property-list reader: one read of the file into a buffer parsed in place, then the shared walk
// hands the values to the visitor as it checks them; the document goes when the walk is done.
#include <string>

#include "engine/plist.h"
#include "plist_index.h"

namespace engine {

bool walkPlist(const std::string& name, PlistVisitor& visitor) {
  std::string bytes;
  pugi::xml_document document;
  pugi::xml_parse_result parsed;
  if (!plist_internal::loadInPlace(name, bytes, document, parsed)) return false;
  return plist_internal::walkDocument(document, parsed, name, visitor);
}

}  // namespace engine
