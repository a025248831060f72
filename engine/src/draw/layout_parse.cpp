// The reader of layout files: JSON text into a Document, with every member type-checked. A member of the wrong
// type rejects the whole file (a half-read layout would misplace the game's buttons without a word), while
// members it does not know are ignored so that files can carry notes for their authors.
#include <algorithm>
#include <cmath>

#include "engine/json.h"
#include "engine/layout.h"
#include "engine/log.h"

namespace engine {
namespace layout {

namespace {

// Turns the JSON text of a layout into a node tree and a timeline, or refuses it as a whole.
// parse() hands the root to Reader::node(), which calls itself for the children, and goes on to
// Reader::timeline() only when the tree was accepted. The member readers share one fault flag, so
// a node can read its members in a row and test the flag once before its children. Absent optional
// members leave the defaults of the description in place. A node type named here also needs its
// branch in the builder's make(), which asserts on others.
const char* const kNodeTypes[] = {"Node",       "Layer",      "Sprite",     "ImageView", "Button",
                                  "Text",       "TextBMFont", "Panel",      "ScrollView", "LoadingBar",
                                  "Armature",   "Particle",   "Skeleton"};
// The name decides the shape of a key's value in track(); a name added here without a branch there
// is read as a single number.
const char* const kProperties[] = {"position", "scale", "rotation", "opacity", "visible"};
// Frame numbers beyond this are certainly a broken file (over three days at 60 frames a second).
constexpr int kMaxFrame = 16 * 1000 * 1000;

template <size_t N>
bool oneOf(const std::string& value, const char* const (&names)[N]) {
  // The comparison is exact, so "node" does not match "Node".
  return std::find_if(std::begin(names), std::end(names), [&](const char* n) { return value == n; }) !=
         std::end(names);
}

// Reads and checks members; the first fault is logged with the file and the node path, and sticks.
class Reader {
 public:
  explicit Reader(const std::string& source) : source_(source) {}

  bool ok() const { return ok_; }

  bool fail(const std::string& where, const std::string& what) {
    // Only the first fault is logged, as later ones may just follow from it. The result is always
    // false, so callers can return it directly.
    if (ok_) log("Layout \"%s\": %s: %s", source_.c_str(), where.c_str(), what.c_str());
    ok_ = false;
    return false;
  }

  // An absent member counts as success and leaves `out` untouched, so the caller's default stands.
  // The other readers that take a key treat absence the same way.
  bool number(const JsonValue& object, const char* key, const std::string& where, float& out) {
    if (!object.has(key)) return true;
    const JsonValue value = object.member(key);
    double d = 0;
    // Finiteness is tested after narrowing to float, because a value such as 1e300 is finite as a
    // double but not as a float.
    if (!value.isNumber() || !value.toDouble(d, key) || !std::isfinite(static_cast<float>(d))) {
      return fail(where, std::string("\"") + key + "\" is not a number");
    }
    out = static_cast<float>(d);
    return true;
  }

  bool integer(const JsonValue& object, const char* key, const std::string& where, int& out) {
    if (!object.has(key)) return true;
    if (!object.member(key).isInt() || !object.member(key).toInt(out, key)) {
      return fail(where, std::string("\"") + key + "\" is not an integer");
    }
    return true;
  }

  // The range keeps the builder's cast of opacities to uint8_t lossless. The test also runs on the
  // default when the member is absent, so defaults have to lie within 0..255. A value out of range
  // has already been written to `out`, which does no harm as the file is refused.
  bool channel(const JsonValue& object, const char* key, const std::string& where, int& out) {
    if (!integer(object, key, where, out)) return false;
    if (out < 0 || out > 255) return fail(where, std::string("\"") + key + "\" is outside 0..255");
    return true;
  }

  bool text(const JsonValue& object, const char* key, const std::string& where, std::string& out) {
    if (!object.has(key)) return true;
    if (!object.member(key).isString() || !object.member(key).toString(out, key)) {
      return fail(where, std::string("\"") + key + "\" is not a string");
    }
    return true;
  }

  // `present` is set only when the member was there, which lets the builder tell an explicit false
  // from no setting at all.
  bool flag(const JsonValue& object, const char* key, const std::string& where, bool& out, bool* present = nullptr) {
    if (!object.has(key)) return true;
    if (!object.member(key).isBool() || !object.member(key).toBool(out, key)) {
      return fail(where, std::string("\"") + key + "\" is not true or false");
    }
    if (present != nullptr) *present = true;
    return true;
  }

  // An array of exactly `count` finite numbers.
  bool numbers(const JsonValue& value, size_t count, std::vector<float>& out) {
    // Failure is returned without a log line because the callers know the key or key frame to
    // name; `out` may then be partly filled.
    out.clear();
    if (!value.isArray() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
      double d = 0;
      const JsonValue item = value.at(i);
      if (!item.isNumber() || !item.toDouble(d) || !std::isfinite(static_cast<float>(d))) return false;
      out.push_back(static_cast<float>(d));
    }
    return true;
  }

  bool pair(const JsonValue& object, const char* key, const std::string& where, float& a, float& b,
            bool* present = nullptr) {
    if (!object.has(key)) return true;
    std::vector<float> values;
    if (!numbers(object.member(key), 2, values)) return fail(where, std::string("\"") + key + "\" is not [x, y]");
    a = values[0];
    b = values[1];
    if (present != nullptr) *present = true;
    return true;
  }

  bool colour(const JsonValue& object, const char* key, const std::string& where, size_t channels,
              uint8_t* out, bool* present = nullptr) {
    if (!object.has(key)) return true;
    const JsonValue value = object.member(key);
    if (!value.isArray() || value.size() != channels) {
      return fail(where, std::string("\"") + key + "\" is not a colour of " + std::to_string(channels) + " channels");
    }
    // Channels are stored as they pass, so after a bad one `out` holds a mix of new and old
    // values; the recorded fault keeps that from being used.
    for (size_t i = 0; i < channels; ++i) {
      int c = -1;
      if (!value.at(i).isInt() || !value.at(i).toInt(c) || c < 0 || c > 255) {
        return fail(where, std::string("\"") + key + "\" has a channel outside 0..255");
      }
      out[i] = static_cast<uint8_t>(c);
    }
    if (present != nullptr) *present = true;
    return true;
  }

  // A bad "type" ends the reading at once. The results of the member reads that follow are not
  // looked at one by one, since a fault sticks in ok_ and is tested before the children.
  bool node(const JsonValue& json, int depth, const std::string& parentPath, NodeDesc& out) {
    // The root has depth 0, so a node at kMaxDepth itself is still accepted. The limit bounds the
    // recursion here and in the builder, which walks the same tree.
    if (depth > kMaxDepth) return fail(parentPath, "nodes nested deeper than " + std::to_string(kMaxDepth));
    if (!json.isObject()) return fail(parentPath, "a node is not an object");
    if (!json.has("type") || !json.member("type").isString()) return fail(parentPath, "a node has no \"type\"");
    json.member("type").toString(out.type);
    if (!oneOf(out.type, kNodeTypes)) return fail(parentPath, "unknown node type \"" + out.type + "\"");
    text(json, "name", parentPath, out.name);
    // The name is read first because it forms the path used in later messages; an unnamed node
    // uses its type. An unnamed root Panel with a child "ok" gives "/Panel/ok".
    const std::string where = parentPath + "/" + (out.name.empty() ? out.type : out.name);
    integer(json, "tag", where, out.tag);
    integer(json, "z", where, out.z);
    pair(json, "position", where, out.position.x, out.position.y);
    pair(json, "size", where, out.size.width, out.size.height, &out.hasSize);
    if (out.hasSize && (out.size.width < 0 || out.size.height < 0)) fail(where, "\"size\" is negative");
    pair(json, "anchor", where, out.anchor.x, out.anchor.y, &out.hasAnchor);
    // A single number scales both axes, so 0.5 gives 0.5 by 0.5; anything else has to be a pair.
    if (json.has("scale") && json.member("scale").isNumber()) {
      number(json, "scale", where, out.scaleX);
      out.scaleY = out.scaleX;
    } else {
      pair(json, "scale", where, out.scaleX, out.scaleY);
    }
    number(json, "rotation", where, out.rotation);
    flag(json, "visible", where, out.visible);
    channel(json, "opacity", where, out.opacity);
    // colour() leaves the array alone when the member is absent, so these values are the default:
    // white here and, further down, opaque white for the text and white for the background.
    uint8_t rgb[3] = {255, 255, 255};
    colour(json, "color", where, 3, rgb);
    out.color = Color3B(rgb[0], rgb[1], rgb[2]);
    text(json, "picture", where, out.picture);
    text(json, "pressed", where, out.pressed);
    text(json, "disabled", where, out.disabled);
    text(json, "text", where, out.text);
    text(json, "font", where, out.font);
    number(json, "fontSize", where, out.fontSize);
    // Checked on every node, not just those with text, and on the default too; a default of 0
    // would refuse each file that leaves the member out.
    if (!(out.fontSize > 0)) fail(where, "\"fontSize\" is not positive");
    uint8_t rgba[4] = {255, 255, 255, 255};
    colour(json, "textColor", where, 4, rgba, &out.hasTextColor);
    out.textColor = Color4B(rgba[0], rgba[1], rgba[2], rgba[3]);
    flag(json, "touchEnabled", where, out.touchEnabled, &out.hasTouchEnabled);
    uint8_t background[3] = {255, 255, 255};
    colour(json, "backgroundColor", where, 3, background, &out.hasBackground);
    out.backgroundColor = Color3B(background[0], background[1], background[2]);
    channel(json, "backgroundOpacity", where, out.backgroundOpacity);
    pair(json, "innerSize", where, out.innerSize.width, out.innerSize.height, &out.hasInnerSize);
    text(json, "direction", where, out.direction);
    // As with the font size, the default has to pass this test, since nodes of other types go
    // through it as well.
    if (out.direction != "vertical" && out.direction != "horizontal" && out.direction != "both") {
      fail(where, "unknown \"direction\" \"" + out.direction + "\"");
    }
    number(json, "percent", where, out.percent);
    text(json, "armature", where, out.armature);
    text(json, "animation", where, out.animation);
    text(json, "particle", where, out.particle);
    text(json, "skeleton", where, out.skeleton);
    text(json, "atlas", where, out.atlas);
    flag(json, "loop", where, out.loop);
    // Collects the faults of all the reads above; without it children would be read under a node
    // already refused.
    if (!ok_) return false;
    if (!json.has("children")) return true;
    const JsonValue children = json.member("children");
    if (!children.isArray()) return fail(where, "\"children\" is not an array");
    // Sized once before the loop, so the references handed to the recursive calls stay valid.
    out.children.resize(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
      if (!node(children.at(i), depth + 1, where, out.children[i])) return false;
    }
    return true;
  }

  // Reads one animated property of one node. Whether the node exists in the tree is not checked
  // here. `duration` has to be the timeline's checked duration, as it bounds the frames.
  bool track(const JsonValue& json, int duration, Track& out) {
    const std::string where = "timeline track";
    if (!json.isObject()) return fail(where, "not an object");
    if (!json.has("node") || !json.member("node").isString()) return fail(where, "no \"node\"");
    json.member("node").toString(out.node);
    if (!json.has("property") || !json.member("property").isString()) return fail(where, "no \"property\"");
    json.member("property").toString(out.property);
    if (!oneOf(out.property, kProperties)) return fail(where, "unknown property \"" + out.property + "\"");
    const JsonValue keys = json.member("keys");
    if (!keys.isArray() || keys.size() == 0) return fail(where, "\"keys\" is not a list of key frames");
    for (size_t i = 0; i < keys.size(); ++i) {
      const JsonValue key = keys.at(i);
      int frame = -1;
      // The size is tested before the elements are read. Both ends of the range are allowed: with
      // a duration of 60, frame 60 is accepted and 61 refused.
      if (!key.isArray() || key.size() < 2 || !key.at(0).isInt() || !key.at(0).toInt(frame) || frame < 0 ||
          frame > duration) {
        return fail(where, "key " + std::to_string(i) + " is not [frame in 0.." + std::to_string(duration) +
                               ", value]");
      }
      std::vector<float> values;
      const JsonValue value = key.at(1);
      bool valid = false;
      // Values are stored as floats whatever their JSON type: one for visible (1 or 0), rotation
      // and opacity, two for position and scale.
      if (out.property == "visible") {
        bool shown = false;
        valid = key.size() == 2 && value.isBool() && value.toBool(shown);
        values.push_back(shown ? 1.0f : 0.0f);
      } else if (out.property == "position" || (out.property == "scale" && value.isArray())) {
        valid = key.size() == 2 && numbers(value, 2, values);
      } else {
        double d = 0;
        valid = key.size() == 2 && value.isNumber() && value.toDouble(d) && std::isfinite(static_cast<float>(d));
        values.push_back(static_cast<float>(d));
        // The number is doubled so that a scale key holds two values in either notation: 2 is
        // stored as 2, 2.
        if (out.property == "scale") values.push_back(static_cast<float>(d));
      }
      if (!valid) return fail(where, "key " + std::to_string(i) + " of \"" + out.property + "\" has a bad value");
      out.keys.emplace_back(frame, values);
    }
    // Keys may come in any order in the file. The stable sort keeps file order among keys of the
    // same frame: frames 10, 0, 10 become 0, then the first 10, then the second.
    std::stable_sort(out.keys.begin(), out.keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
  }

  bool timeline(const JsonValue& json, TimelineDesc& out) {
    // The timeline is optional, and a null one leaves `out` at its defaults.
    if (json.isNull()) return true;
    if (!json.isObject()) return fail("timeline", "not an object");
    // The duration has to be read and checked before the tracks, which measure their frames
    // against it.
    if (!integer(json, "duration", "timeline", out.duration)) return false;
    if (out.duration < 0 || out.duration > kMaxFrame) return fail("timeline", "\"duration\" out of range");
    if (!json.has("tracks")) return true;
    const JsonValue tracks = json.member("tracks");
    if (!tracks.isArray()) return fail("timeline", "\"tracks\" is not an array");
    out.tracks.resize(tracks.size());
    for (size_t i = 0; i < tracks.size(); ++i) {
      if (!track(tracks.at(i), out.duration, out.tracks[i])) return false;
    }
    return true;
  }

 private:
  // A reference, not a copy: the string has to outlive the reader, as parse()'s own argument does.
  const std::string& source_;
  bool ok_ = true;
};

}  // namespace

// On failure `out` may hold part of the file, so callers have to go by the result; documentFor()
// drops the document then and caches nothing.
bool parse(const std::string& text, const std::string& source, Document& out) {
  // Clears whatever the caller's document held, since absent members are not written and old
  // values would show through.
  out = Document();
  JsonValue document;
  if (!JsonValue::parse(text, document, source)) return false;
  Reader reader(source);
  if (!document.isObject()) return reader.fail("file", "not a JSON object");
  if (!document.has("root")) return reader.fail("file", "no \"root\" node");
  return reader.node(document.member("root"), 0, "", out.root) && reader.timeline(document.member("timeline"),
                                                                                   out.timeline);
}

}  // namespace layout
}  // namespace engine
