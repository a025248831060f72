// The node tree: every visible thing is a Node with a parent, children, a local z-order, a tag, a name, a
// transform (position, anchor, content size, scale, rotation, skew), visibility, opacity and colour.
//
// Draw order: children sorted by local z, then by arrival; children with negative z come before their parent.
// A node is "running" while it belongs to the running scene; its actions and timers are paused otherwise.
// Removing a node with clean-up stops the actions, timers and touch/key listeners of it and its subtree.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class Action;
class DumpLine;

// A timer repeat count meaning "until unscheduled".
constexpr unsigned kRepeatForever = UINT_MAX - 1;
// The tag a node or an action has until one is set.
constexpr int kInvalidTag = -1;

class Node : public Ref {
 public:
  // A new empty node (autoreleased), or null on failure.
  static Node* create();

  Node();
  ~Node() override;
  // Second phase of construction; subclasses chain to it. Returns false on failure. Not virtual: factories call
  // their own type's init, and subclasses may give theirs other parameters without hiding warnings.
  bool init();

  // ---- Children -------------------------------------------------------------------------------------------
  // Adds a child (retained) with its current z-order. A child that already has a parent is refused (assert).
  // Virtual so that containers (a scroll view's inner layer) take children added through a Node pointer.
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  // Detaches a child; with clean-up its subtree's actions, timers and listeners stop. Releases it.
  void removeChild(Node* child, bool cleanup = true);
  // Removes this node from its parent with clean-up; nothing happens without a parent.
  void removeFromParent();
  void removeFromParentAndCleanup(bool cleanup);
  // Removes every child (with clean-up unless told otherwise).
  void removeAllChildren();
  void removeAllChildrenWithCleanup(bool cleanup);
  // Removes the first child with this tag; logs when there is none.
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);

  // The parent, or null.
  Node* getParent() const { return parent_; }
  // Children in the order they were added (not the draw order).
  const std::vector<Node*>& getChildren() const { return children_; }
  // Children in draw order: local z, then arrival.
  std::vector<Node*> getChildrenInDrawOrder() const;
  // Counts the changes of every node tree (a child added or removed, a z-order set, a node freed), so that what
  // is kept in draw order (the touch listeners' order) knows when to work it out again.
  static std::uint64_t treeGeneration();
  size_t getChildrenCount() const { return children_.size(); }
  // The first child with the tag or name (child order), or null. Not recursive.
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  // The first node of the subtree (depth first, this node excluded) with the name, or null.
  Node* findChild(const std::string& name) const;
  // Typed forms of the lookups; null when missing or of another type.
  template <typename T> T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
  template <typename T> T* getChildByName(const std::string& name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }
  // The root of the tree this node belongs to (this node when it has no parent).
  Node* getRoot();

  // ---- Identity and order -----------------------------------------------------------------------------------
  // Changing the z places the node last among the siblings of its new z; setting the same z changes nothing.
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }
  // The order in which the node arrived among its siblings (tie-break of equal z). Read only.
  unsigned getOrderOfArrival() const { return orderOfArrival_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }

  // ---- Geometry (points; rotation and skew in degrees, rotation clockwise) ---------------------------------
  void setPosition(const Vec2& position);
  void setPosition(float x, float y);
  const Vec2& getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x);
  void setPositionY(float y);
  // Normalised anchor: (0,0) bottom-left, (0.5,0.5) centre.
  void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchor_; }
  // The anchor in points (anchor * content size).
  Vec2 getAnchorPointInPoints() const;
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }
  void setScale(float scale);
  void setScale(float scaleX, float scaleY);
  void setScaleX(float scaleX);
  void setScaleY(float scaleY);
  // The x scale (as the uniform scale reads back).
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setRotation(float degrees);
  float getRotation() const { return rotation_; }
  void setSkewX(float degrees);
  void setSkewY(float degrees);
  float getSkewX() const { return skewX_; }
  float getSkewY() const { return skewY_; }
  // When set, the position names the node's bottom-left corner whatever its anchor (scenes and layers).
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

  // Maps this node's space into its parent's.
  AffineTransform getNodeToParentTransform() const;
  // Maps this node's space into the root's (world) space.
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  // World point -> this node's space.
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  // World point -> this node's space, measured from the anchor.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  // This node's point -> world space.
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // This node's point measured from the anchor -> world space.
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  // The content rectangle in the parent's space (axis-aligned bounds after the transform).
  Rect getBoundingBox() const;

  // ---- Visibility, opacity and colour ----------------------------------------------------------------------
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  // True when this node and every ancestor are visible.
  bool isVisibleInTree() const;
  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  uint8_t getOpacity() const { return opacity_; }
  // The opacity after the cascade of ancestors that pass theirs on.
  uint8_t getDisplayedOpacity() const;
  virtual void setColor(const Color3B& color) { color_ = color; }
  const Color3B& getColor() const { return color_; }
  Color3B getDisplayedColor() const;
  // When enabled, this node's opacity / colour multiplies into its children's displayed values.
  void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }

  // ---- Life in the running scene ---------------------------------------------------------------------------
  // True between onEnter and onExit.
  bool isRunning() const { return running_; }
  // Called when the node joins the running scene (children after the parent). Overrides must chain.
  virtual void onEnter();
  // Called when the node leaves the running scene (children first). Overrides must chain.
  virtual void onExit();
  // Stops actions, timers and listeners of this node and its subtree. Overrides must chain.
  virtual void cleanup();
  // Pauses / resumes this node's actions and timers (onEnter and onExit call these).
  void pause();
  void resume();

  // ---- Actions ----------------------------------------------------------------------------------------------
  // Starts an action on this node (the action manager retains both). Returns the action; null stays null.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  // The first running action with the tag, or null.
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;

  // ---- Timers (seconds) -------------------------------------------------------------------------------------
  // Runs fn(dt) every `interval` seconds (every frame at 0) after `delay`, `repeat` more times after the first
  // (kRepeatForever: until unscheduled). Scheduling an existing key replaces that timer.
  void schedule(std::function<void(float)> fn, const std::string& key, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0);
  // Runs fn once after `delay` seconds.
  void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;
  // Calls update(dt) every frame until unscheduleUpdate().
  void scheduleUpdate();
  void unscheduleUpdate();
  // Per-frame hook for scheduleUpdate().
  virtual void update(float dt);

  // ---- Dump -------------------------------------------------------------------------------------------------
  // The type shown in the scene dump.
  virtual std::string typeName() const { return "Node"; }
  // Adds this type's own fields to its dump line (base fields are written by the dump itself).
  virtual void describe(DumpLine& line) const;

  // Nodes alive now (created and not yet deleted).
  static int liveCount();

 private:
  void insertChild(Node* child, int localZOrder);
  void detachChild(size_t index, bool cleanup);

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  int localZOrder_ = 0;
  unsigned orderOfArrival_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  float skewX_ = 0;
  float skewY_ = 0;
  bool ignoreAnchor_ = false;

  bool visible_ = true;
  bool running_ = false;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;
  uint8_t opacity_ = 255;
  Color3B color_ = Color3B::WHITE;
};

}  // namespace engine
