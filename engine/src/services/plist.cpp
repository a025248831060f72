// The property-list reader: pugixml parses the XML, then one recursive walk turns each element into a Value. Any
// element it does not know, a dictionary key without a value or a number that does not parse makes the whole
// file fail, because a half-read level table would be worse than a reported missing one.
#include "engine/plist.h"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <system_error>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

// Deeper nesting than any real table has; it keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 128;

class Reader {
 public:
  explicit Reader(const std::string& source) : source_(source) {}

  bool read(const pugi::xml_node& node, Value& out, int depth) {
    if (depth > kMaxDepth) return fail(node, "nesting too deep");
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return readDictionary(node, out, depth);
    if (std::strcmp(name, "array") == 0) return readArray(node, out, depth);
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
      out = Value(std::string(node.text().get()));
      return true;
    }
    if (std::strcmp(name, "integer") == 0) return readInteger(node, out);
    if (std::strcmp(name, "real") == 0) return readReal(node, out);
    if (std::strcmp(name, "true") == 0) {
      out = Value(true);
      return true;
    }
    if (std::strcmp(name, "false") == 0) {
      out = Value(false);
      return true;
    }
    return fail(node, "unknown element");
  }

  bool fail(const pugi::xml_node& node, const char* what) {
    engine::log("plist: %s: %s <%s> at offset %td", source_.c_str(), what, node.name(), node.offset_debug());
    return false;
  }

 private:
  bool readDictionary(const pugi::xml_node& node, Value& out, int depth) {
    ValueMap members;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      if (std::strcmp(child.name(), "key") != 0) return fail(child, "expected <key>, found");
      pugi::xml_node valueNode = child.next_sibling();
      while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
      if (!valueNode) return fail(child, "no value after");
      Value member;
      if (!read(valueNode, member, depth + 1)) return false;
      // A repeated key keeps its last value, as a dictionary assignment would.
      members[child.text().get()] = std::move(member);
      child = valueNode;
    }
    out = Value(std::move(members));
    return true;
  }

  bool readArray(const pugi::xml_node& node, Value& out, int depth) {
    ValueVector elements;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      Value element;
      if (!read(child, element, depth + 1)) return false;
      elements.push_back(std::move(element));
    }
    out = Value(std::move(elements));
    return true;
  }

  static std::string trimmedText(const pugi::xml_node& node) {
    std::string text = node.text().get();
    const std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    text = text.substr(begin, end - begin + 1);
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    return text;
  }

  bool readInteger(const pugi::xml_node& node, Value& out) {
    const std::string text = trimmedText(node);
    long long number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
      return fail(node, "not an integer:");
    }
    out = Value(number);
    return true;
  }

  bool readReal(const pugi::xml_node& node, Value& out) {
    const std::string text = trimmedText(node);
    double number = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
      return fail(node, "not a real:");
    }
    out = Value(number);
    return true;
  }

  const std::string& source_;
};

}  // namespace

bool parsePlist(const std::string& text, Value& out, const std::string& source) {
  out = Value();
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    engine::log("plist: %s: %s at offset %td", source.c_str(), parsed.description(), parsed.offset);
    return false;
  }
  pugi::xml_node root = document.document_element();
  if (root && std::strcmp(root.name(), "plist") == 0) {
    root = root.first_child();
    while (root && root.type() != pugi::node_element) root = root.next_sibling();
  }
  if (!root) {
    engine::log("plist: %s: no value in the document", source.c_str());
    return false;
  }
  Reader reader(source);
  Value result;
  if (!reader.read(root, result, 0)) return false;
  out = std::move(result);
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
