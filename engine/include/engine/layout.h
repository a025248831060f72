// UI layout files and their timelines. The game names its layouts "csb/<name>.csb"; at that path the stand-in
// reads a layout in its own JSON format:
//
//   {
//     "root": <node>,
//     "timeline": {                          // optional; without it the timeline has duration 0
//       "duration": 125,                     // last frame number: frames 0 to 125, at 60 frames a second
//       "tracks": [                          // optional key frames, per node and property
//         { "node": "bg_1", "property": "scale", "keys": [[0, 0.2], [20, 1.1], [30, 1]] }
//       ]
//     }
//   }
//
// <node> is an object; every member is optional except "type":
//   "type"       "Node" | "Layer" | "Sprite" | "ImageView" | "Button" | "Text" | "TextBMFont" | "Panel" |
//                "ScrollView" | "LoadingBar" | "Armature" | "Particle" | "Skeleton"
//   "name" text, "tag" int, "z" int, "position" [x, y], "size" [w, h], "anchor" [x, y],
//   "scale" s or [sx, sy], "rotation" degrees, "visible" bool, "opacity" 0-255, "color" [r, g, b],
//   "picture"    the picture (Sprite, ImageView, Button normal, LoadingBar, Panel background)
//   "pressed", "disabled"   Button pictures
//   "text", "font", "fontSize", "textColor" [r, g, b, a]   Button title, Text, TextBMFont
//   "touchEnabled" bool (Button, Panel, ScrollView, ImageView, Text)
//   "backgroundColor" [r, g, b], "backgroundOpacity" 0-255   Panel and ScrollView (solid background)
//   "innerSize" [w, h], "direction" "vertical" | "horizontal" | "both"   ScrollView
//   "percent" 0-100   LoadingBar
//   "armature" export name, "animation" movement name (played on load)   Armature
//   "particle" description file   Particle
//   "skeleton" skeleton file, "atlas" atlas file, "animation", "loop" bool   Skeleton
//   "children" [<node>, ...]
// Sizes and positions are points; the default anchor is (0.5, 0.5) for pictures, texts and buttons and (0, 0)
// for the others. Track properties: "position" ([x, y] keys), "scale" (number or [sx, sy]), "rotation",
// "opacity" (numbers, interpolated linearly between keys) and "visible" (bool, held until the next key).
// A file that is not JSON, or a member of the wrong type, rejects the whole file; an unknown member is ignored;
// a missing picture or animation only empties that node (logged), as a stale asset should not break a screen.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/types.h"

namespace engine {

// Frames a second of every timeline.
constexpr int kTimelineFps = 60;

namespace layout {

// One node of a layout file, as read.
struct NodeDesc {
  std::string type = "Node";
  std::string name;
  int tag = kInvalidTag;
  int z = 0;
  Vec2 position;
  bool hasSize = false;
  Size size;
  bool hasAnchor = false;
  Vec2 anchor;
  float scaleX = 1, scaleY = 1;
  float rotation = 0;
  bool visible = true;
  int opacity = 255;
  Color3B color = Color3B::WHITE;
  std::string picture, pressed, disabled;
  std::string text, font;
  float fontSize = 20;
  bool hasTextColor = false;
  Color4B textColor;
  bool hasTouchEnabled = false;
  bool touchEnabled = false;
  bool hasBackground = false;
  Color3B backgroundColor = Color3B::WHITE;
  int backgroundOpacity = 255;
  bool hasInnerSize = false;
  Size innerSize;
  std::string direction = "vertical";
  float percent = 0;
  std::string armature, animation, particle, skeleton, atlas;
  bool loop = true;
  std::vector<NodeDesc> children;
};

// The key frames of one property of one node: (frame, values) in frame order; one value, or two for pairs.
struct Track {
  std::string node;
  std::string property;
  std::vector<std::pair<int, std::vector<float>>> keys;
};

// A timeline as read.
struct TimelineDesc {
  int duration = 0;
  std::vector<Track> tracks;
};

// A whole layout file.
struct Document {
  NodeDesc root;
  TimelineDesc timeline;
};

// Deepest nesting of nodes a file may have.
constexpr int kMaxDepth = 64;

// Parses layout text; false with a log line naming `source` when it is malformed (out is then unspecified).
bool parse(const std::string& text, const std::string& source, Document& out);
// Builds the node tree of a description; autoreleased root, never null.
Node* build(const NodeDesc& desc);

}  // namespace layout

class Timeline;

// Layout loading by file name.
class LayoutLoader {
 public:
  // The node tree of a layout file (autoreleased); null with a log line when the file is missing or malformed.
  static Node* createNode(const std::string& file);
  // A new timeline of a layout file (autoreleased), to run on the file's node tree; null with a log line when
  // the file is missing or malformed.
  static Timeline* createTimeline(const std::string& file);
  // Drops the parsed files kept for reuse (tests that rewrite a fixture).
  static void clearCache();
};

// A layout's timeline: an endless action on the layout's root. It plays a range of frames once or looped, goes to
// a frame and pauses, and calls frame-end callbacks. A callback registered on frame f runs when playback moves
// onto f from an earlier frame of the range (or wraps onto it in a loop); a jump by gotoFrame... lands without
// calling, and frames not crossed never call. When one step crosses several frames, their callbacks run in frame
// order; on one frame, in registration order.
class Timeline : public Action {
 public:
  using Callback = std::function<void()>;

  // A timeline of a description (copied); autoreleased, never null.
  static Timeline* create(const layout::TimelineDesc& desc);

  // Plays from start to the last frame.
  void gotoFrameAndPlay(int start, bool loop = false);
  // Plays the frames start to end, once or looped. A range past the duration logs a line and still plays (the
  // last key frames hold), so a callback on its last frame is not lost; a negative start counts from 0.
  void gotoFrameAndPlay(int start, int end, bool loop);
  // Shows a frame and pauses there.
  void gotoFrameAndPause(int frame);
  // Pauses or resumes playback where it is.
  void pause();
  void resume();
  bool isPlaying() const { return playing_; }
  bool isLooping() const { return loop_; }
  // The frame shown now.
  int getCurrentFrame() const { return current_; }
  int getStartFrame() const { return start_; }
  int getEndFrame() const { return end_; }
  // The last frame number of the timeline.
  int getDuration() const { return desc_.duration; }
  // Speed factor (1: 60 frames a second).
  void setTimeSpeed(float speed) { speed_ = speed; }
  float getTimeSpeed() const { return speed_; }

  // Registers a callback under a key on a frame (replacing that key's callback on that frame).
  void addFrameEndCallFunc(int frame, const std::string& key, Callback callback);
  // Removes the callback of a key on a frame, the key on every frame, or every callback.
  void removeFrameEndCallFunc(int frame, const std::string& key);
  void removeFrameEndCallFuncs(const std::string& key);
  void clearFrameEndCallFuncs();

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void update(float) override {}
  bool isDone() const override { return false; }
  bool isEndless() const override { return true; }
  // "Timeline@<frame>" (and " paused" when not playing), so the scene dump shows the frame.
  const char* name() const override { return label_.c_str(); }

 private:
  void show(int frame);
  // Shows a frame reached by playback and calls its callbacks; false when a callback restarted playback.
  bool arrive(int frame);
  void applyTracks(int frame);
  void updateLabel();

  layout::TimelineDesc desc_;
  std::map<int, std::vector<std::pair<std::string, Callback>>> callbacks_;
  int start_ = 0;
  int end_ = 0;
  int current_ = 0;
  double time_ = 0;  // seconds since the range's start frame
  float speed_ = 1;
  bool playing_ = false;
  bool loop_ = false;
  std::string label_;
  unsigned generation_ = 0;  // bumped by every goto, so a callback that restarts playback ends the old pass
};

}  // namespace engine
