// The flat index of a parsed property list, shared by the readers: one walk over the XML checks every element
// and lists each value in document order, a container before its members, for the value tree (readPlist);
// walkPlist runs the same walk and hands the values to a visitor instead, so both refuse the same files with the
// same log lines.
#pragma once

#include <pugixml.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/plist.h"
#include "engine/value.h"

namespace engine {

enum class PlistKind : std::uint8_t { Dictionary, Array, Text, Integer, Real, True, False };

// One value of the index. Its members follow it directly; the next value after its subtree is `size` entries on.
// The texts point into the parsed document, so they live as long as it does.
struct PlistEntry {
  const char* key = nullptr;  // the member's key when the value sits in a dictionary; null elsewhere
  const char* text = "";      // a leaf's text as written (numbers untrimmed); "" for containers
  std::uint32_t size = 1;     // entries of this value's subtree, itself included
  PlistKind kind = PlistKind::Text;
};

namespace plist_internal {

// Indexes the value of a parsed document (the first element inside <plist>, or the document element when it is
// not <plist>) into `out`. False + a log line naming `source` when parsing failed, there is no value, or any
// element is not a property-list value; `out` is then left partly filled.
bool indexDocument(const pugi::xml_document& document, const pugi::xml_parse_result& parsed,
                   const std::string& source, std::vector<PlistEntry>& out);

// Walks the same value with the same checks, handing each value to `visitor` instead of listing it.
bool walkDocument(const pugi::xml_document& document, const pugi::xml_parse_result& parsed,
                  const std::string& source, PlistVisitor& visitor);

// Reads the asset `name` through FileUtils into `bytes` (and a terminating zero) and parses it in place into
// `document`, the outcome in `parsed`; false + a log line when the file cannot be read. The document's names and
// texts point into `bytes`.
bool loadInPlace(const std::string& name, std::string& bytes, pugi::xml_document& document,
                 pugi::xml_parse_result& parsed);

// Makes the views of entries.
struct Views {
  static PlistView of(const PlistEntry* entry) { return PlistView(entry); }
};

// The Value of a leaf entry (a checked number parses); null for containers.
Value leafValue(const PlistEntry& entry);

}  // namespace plist_internal
}  // namespace engine
