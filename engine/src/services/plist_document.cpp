// The kept property-list document: one read of the file into a buffer that pugixml parses in place, the shared
// walk to check and index it, and views that read the index directly. Leaves are turned into text through the
// same Value conversions as readPlist, so a table reads the same by either way.
#include <utility>
#include <vector>

#include "engine/files.h"
#include "engine/plist.h"
#include "plist_index.h"

namespace engine {

struct PlistDocument::Parsed {
  std::string bytes;  // the file and a zero, parsed in place: the document's names and texts point into it
  pugi::xml_document document;
  std::vector<PlistEntry> index;
};

PlistDocument::PlistDocument() = default;
PlistDocument::~PlistDocument() = default;

bool PlistDocument::read(const std::string& name) {
  parsed_.reset();
  auto parsed = std::make_unique<Parsed>();
  pugi::xml_parse_result result;
  if (!plist_internal::loadInPlace(name, parsed->bytes, parsed->document, result)) return false;
  // A value takes at least the seven bytes of "<true/>", so this many entries are never outgrown; pages the
  // index does not reach are never touched.
  parsed->index.reserve(parsed->bytes.size() / 7 + 1);
  if (!plist_internal::indexDocument(parsed->document, result, name, parsed->index)) return false;
  parsed_ = std::move(parsed);
  return true;
}

PlistView PlistDocument::root() const {
  return parsed_ == nullptr ? PlistView() : plist_internal::Views::of(parsed_->index.data());
}

bool PlistView::isDictionary() const { return entry_ != nullptr && entry_->kind == PlistKind::Dictionary; }

void PlistView::forEachMember(const std::function<void(std::string_view key, PlistView value)>& visit) const {
  if (!isDictionary()) return;
  const PlistEntry* const end = entry_ + entry_->size;
  for (const PlistEntry* member = entry_ + 1; member < end; member += member->size) {
    visit(member->key, plist_internal::Views::of(member));
  }
}

std::string PlistView::asString() const {
  if (entry_ == nullptr) return "";
  if (isText()) return entry_->text;
  return plist_internal::leafValue(*entry_).asString();
}

bool PlistView::isText() const { return entry_ != nullptr && entry_->kind == PlistKind::Text; }

std::string_view PlistView::text() const { return isText() ? entry_->text : ""; }

}  // namespace engine
