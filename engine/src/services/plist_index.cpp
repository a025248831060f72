// The property-list walk: any element it does not know, a dictionary key without a value or a number that does
// not parse makes the whole file fail, because a half-read level table would be worse than a reported missing
// one. The same walk fills the flat index or hands the values to a visitor.
#include "plist_index.h"

#include <charconv>
#include <system_error>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace plist_internal {
namespace {

// Deeper nesting than any real table has; it keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 128;

// An element's name against a literal, inline: the walk compares every element's name.
bool named(const char* name, const char* wanted) {
  for (; *wanted != '\0'; ++name, ++wanted) {
    if (*name != *wanted) return false;
  }
  return *name == '\0';
}

// The kind an element name stands for; false for a name that is no property-list value. The first letter picks
// the candidates, so that each name is compared once or (d...) three times.
bool kindOf(const char* name, PlistKind& kind) {
  const auto is = [&](const char* wanted, PlistKind wantedKind) {
    if (!named(name, wanted)) return false;
    kind = wantedKind;
    return true;
  };
  switch (name[0]) {
    case 'd':
      return is("dict", PlistKind::Dictionary) || is("date", PlistKind::Text) || is("data", PlistKind::Text);
    case 'a':
      return is("array", PlistKind::Array);
    case 's':
      return is("string", PlistKind::Text);
    case 'i':
      return is("integer", PlistKind::Integer);
    case 'r':
      return is("real", PlistKind::Real);
    case 't':
      return is("true", PlistKind::True);
    case 'f':
      return is("false", PlistKind::False);
    default:
      return false;
  }
}

std::string trimmedText(const char* raw) {
  std::string text = raw;
  const std::size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  const std::size_t end = text.find_last_not_of(" \t\r\n");
  text = text.substr(begin, end - begin + 1);
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  return text;
}

// Parses the whole trimmed `raw` as a T; false when empty or when anything is left over.
template <typename T>
bool parseNumber(const char* raw, T& number) {
  const std::string text = trimmedText(raw);
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Texts are read with child_value(): the first text or CDATA child, the same text as node.text() gives for any
// parsed document, in one call.

// Moves `node` to itself or the first element after it among its siblings; false (and a null node) when there
// is none. A null node's type is node_null, so one call a sibling tells both, and the caller needs no test more.
bool toElement(pugi::xml_node& node) {
  for (;;) {
    const pugi::xml_node_type type = node.type();
    if (type == pugi::node_element) return true;
    if (type == pugi::node_null) return false;
    node = node.next_sibling();
  }
}

// The element after `node` among its siblings into `next`; false when there is none.
bool nextElement(const pugi::xml_node& node, pugi::xml_node& next) {
  next = node.next_sibling();
  return toElement(next);
}

// The first child element of `parent` into `first`; false when there is none.
bool firstElement(const pugi::xml_node& parent, pugi::xml_node& first) {
  first = parent.first_child();
  return toElement(first);
}

// The one walk: checks each element and hands every value to `sink` in document order. A Sink has
// `Mark open(const PlistEntry&)` before a container's members, `close(Mark)` after them, `leaf(const PlistEntry&)`.
template <typename Sink>
class Walker {
 public:
  Walker(const std::string& source, Sink& sink) : source_(source), sink_(sink) {}

  bool add(const pugi::xml_node& node, const char* key, int depth) {
    if (depth > kMaxDepth) return fail(node, "nesting too deep");
    PlistEntry entry;
    entry.key = key;
    if (!kindOf(node.name(), entry.kind)) return fail(node, "unknown element");
    switch (entry.kind) {
      case PlistKind::Dictionary:
      case PlistKind::Array: {
        const auto mark = sink_.open(entry);
        const bool added = entry.kind == PlistKind::Dictionary ? addMembers(node, depth) : addElements(node, depth);
        sink_.close(mark);
        return added;
      }
      case PlistKind::Integer: {
        entry.text = node.child_value();
        long long number = 0;
        if (!parseNumber(entry.text, number)) return fail(node, "not an integer:");
        break;
      }
      case PlistKind::Real: {
        entry.text = node.child_value();
        double number = 0.0;
        if (!parseNumber(entry.text, number)) return fail(node, "not a real:");
        break;
      }
      case PlistKind::Text:
        entry.text = node.child_value();
        break;
      case PlistKind::True:
      case PlistKind::False:
        break;
    }
    sink_.leaf(entry);
    return true;
  }

  bool fail(const pugi::xml_node& node, const char* what) {
    engine::log("plist: %s: %s <%s> at offset %td", source_.c_str(), what, node.name(), node.offset_debug());
    return false;
  }

 private:
  bool addMembers(const pugi::xml_node& node, int depth) {
    pugi::xml_node key;
    pugi::xml_node value;
    for (bool more = firstElement(node, key); more; more = nextElement(value, key)) {
      if (!named(key.name(), "key")) return fail(key, "expected <key>, found");
      if (!nextElement(key, value)) return fail(key, "no value after");
      if (!add(value, key.child_value(), depth + 1)) return false;
    }
    return true;
  }

  bool addElements(const pugi::xml_node& node, int depth) {
    pugi::xml_node element;
    for (bool more = firstElement(node, element); more; more = nextElement(element, element)) {
      if (!add(element, nullptr, depth + 1)) return false;
    }
    return true;
  }

  const std::string& source_;
  Sink& sink_;
};

// Lists the values in `out`, a container's size written when its members are in.
class IndexSink {
 public:
  explicit IndexSink(std::vector<PlistEntry>& out) : out_(out) {}
  std::size_t open(const PlistEntry& entry) {
    out_.push_back(entry);
    return out_.size() - 1;
  }
  void close(std::size_t at) { out_[at].size = static_cast<std::uint32_t>(out_.size() - at); }
  void leaf(const PlistEntry& entry) { out_.push_back(entry); }

 private:
  std::vector<PlistEntry>& out_;
};

// Hands the values to a visitor as they come; a leaf's view lives for the call.
class VisitorSink {
 public:
  explicit VisitorSink(PlistVisitor& visitor) : visitor_(visitor) {}
  int open(const PlistEntry& entry) {
    visitor_.enter(keyOf(entry), entry.kind == PlistKind::Dictionary);
    return 0;
  }
  void close(int) { visitor_.leave(); }
  void leaf(const PlistEntry& entry) { visitor_.leaf(keyOf(entry), Views::of(&entry)); }

 private:
  static std::string_view keyOf(const PlistEntry& entry) { return entry.key == nullptr ? "" : entry.key; }
  PlistVisitor& visitor_;
};

// The value of a parsed document (the first element inside <plist>, or the document element when it is not
// <plist>) walked into `sink`; false + a log line when parsing failed, there is no value, or the walk refused it.
template <typename Sink>
bool walk(const pugi::xml_document& document, const pugi::xml_parse_result& parsed, const std::string& source,
          Sink& sink) {
  if (!parsed) {
    engine::log("plist: %s: %s at offset %td", source.c_str(), parsed.description(), parsed.offset);
    return false;
  }
  pugi::xml_node root = document.document_element();
  if (root && named(root.name(), "plist")) firstElement(pugi::xml_node(root), root);
  if (!root) {
    engine::log("plist: %s: no value in the document", source.c_str());
    return false;
  }
  return Walker<Sink>(source, sink).add(root, nullptr, 0);
}

}  // namespace

bool indexDocument(const pugi::xml_document& document, const pugi::xml_parse_result& parsed,
                   const std::string& source, std::vector<PlistEntry>& out) {
  out.clear();
  IndexSink sink(out);
  return walk(document, parsed, source, sink);
}

bool walkDocument(const pugi::xml_document& document, const pugi::xml_parse_result& parsed,
                  const std::string& source, PlistVisitor& visitor) {
  VisitorSink sink(visitor);
  return walk(document, parsed, source, sink);
}

bool loadInPlace(const std::string& name, std::string& bytes, pugi::xml_document& document,
                 pugi::xml_parse_result& parsed) {
  if (!FileUtils::instance().readFile(name, bytes)) return false;
  // A copying parse hands pugixml the bytes and a terminating zero; so does this one, so that both parse alike
  // (the offsets of their errors too).
  bytes.push_back('\0');
  // An element's first text is kept in the element instead of a child node of its own: half the nodes to make and
  // walk for a table of <key> and <string>, and child_value() reads the same text either way (the element's, else
  // its first text or CDATA child).
  parsed = document.load_buffer_inplace(&bytes[0], bytes.size(), pugi::parse_default | pugi::parse_embed_pcdata);
  return true;
}

Value leafValue(const PlistEntry& entry) {
  switch (entry.kind) {
    case PlistKind::Text:
      return Value(std::string(entry.text));
    case PlistKind::Integer: {
      long long number = 0;
      parseNumber(entry.text, number);
      return Value(number);
    }
    case PlistKind::Real: {
      double number = 0.0;
      parseNumber(entry.text, number);
      return Value(number);
    }
    case PlistKind::True:
      return Value(true);
    case PlistKind::False:
      return Value(false);
    case PlistKind::Dictionary:
    case PlistKind::Array:
      break;
  }
  return Value();
}

}  // namespace plist_internal
}  // namespace engine
