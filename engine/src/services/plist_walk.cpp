// The visiting property-list reader: one read of the file into a buffer parsed in place, then the shared walk
// hands the values to the visitor as it checks them; the document goes when the walk is done. The leaves' views
// turn into text through the same Value conversions as readPlist, so a table reads the same by either way.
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

std::string PlistView::asString() const {
  if (entry_ == nullptr) return "";
  if (isText()) return entry_->text;
  return plist_internal::leafValue(*entry_).asString();
}

bool PlistView::isText() const { return entry_ != nullptr && entry_->kind == PlistKind::Text; }

std::string_view PlistView::text() const { return isText() ? entry_->text : ""; }

}  // namespace engine
