// The base of the game's modal popups. It owns what every popup shares, so that a popup builds only its own
// content:
//   - the dim and a touch listener that takes every touch, so that nothing under an open popup reacts;
//   - its layout with the layout's timeline, the opening range and the closing range with its "close" step;
//   - its place under its parent (z-order and tag);
//   - its buttons with their press feedback, all switched off at the popup's first action that ends it (leaving,
//     starting a level, collecting), so that one tap decides once;
//   - the one rewarded video or purchase it has asked for and waits on: one at a time, an answer granted once and
//     only to the request that asked, and a paid purchase delivered even after the popup has gone;
//   - closing by the map's back key.
// Main thread only.
#pragma once

#include "app/PopupLink.h"
#include "app/SdkTypes.h"
#include "engine/layer_color.h"
#include "engine/layout.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/widgets.h"

#include <functional>
#include <string>
#include <vector>


class BaseLayer : public engine::Layer {
 public:
  ~BaseLayer() override;

  // Every popup's initialiser calls this first: false when the layer cannot be made; otherwise adds the dim
  // layer and the swallowing listener (which goes with the popup when it leaves the scene).
  bool init();

  // Popup press feedback: held, tint and pulse to 0.8, 0.9, 0.8; released, the click, scale 1 and white;
  // cancelled, scale 1 and white, then a dip to 0.85 and back.
  static void TouchCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
  // The alternative: held, tint and scale 1.08; released, the click, scale 1 and white; cancelled, scale 1 and
  // white.
  static void TouchCallBack2(engine::Ref* sender, engine::ui::TouchEventType type);

  // --- the layout ---
  // How a layout takes its size on a window narrower than 720: through the pop-in (MyUtils::popLayer, which
  // ends at the width factor) or scaled to the width factor at once.
  enum class Fit { PopIn, Scaled };
  // Loads the layout file and its timeline, adds the layout's root to the popup at the window's centre and runs
  // the timeline on it; false (logged) when the file is missing or malformed.
  bool loadLayout(const std::string& file, Fit fit);
  // Plays the timeline's frames from..to once (nothing without a layout).
  void playRange(int from, int to);
  // The frame-end key of a range's last frame.
  static constexpr const char* kCloseKey = "close";
  // Plays the closing range once; on its last frame, under the frame-end key "close", runs `then` (by default:
  // the popup removes itself). Without a layout, `then` runs at once.
  void playClosing(int from, int to, std::function<void()> then = nullptr);

  // Runs the hide of a dialog (MyUtils::hideLayer(delay)) on the layout, which removes the layout with every node
  // of it at its end: the popup forgets rootNode and timeline at once. Returns the seconds the hide takes.
  float hideLayout(float delay);

  // --- its place ---
  // Adds the popup to `parent` at `z` with `tag`; false (logged) for a null parent.
  bool openOn(engine::Node* parent, int z, int tag = engine::kInvalidTag);

  // --- buttons ---
  // The press feedback a button gives: BaseLayer::TouchCallBack, BaseLayer::TouchCallBack2, MyUtils::TouchCallBack
  // or MyUtils::TouchCallBack2.
  enum class Feedback { Popup, Popup2, Plain, Plain2 };
  // Gives `button` the feedback at every touch stage and runs `act` when a touch ends on it. The button is one of
  // the popup's: settle() switches it off. Nothing for a null button.
  void onTap(engine::ui::Widget* button, Feedback feedback, std::function<void()> act);
  // The popup's first action that ends it: switches off every button given to onTap and drops the request it
  // waits on (a late video answer then grants nothing; a paid purchase is still credited, without the popup's
  // follow-up). False when it was settled already: the caller then does nothing.
  bool settle();
  bool isSettled() const { return settled_; }

  // --- a rewarded video or a purchase ---
  // Asks the bridge for a rewarded video of `type`; false (logged) when the popup is settled or its last request
  // still waits for its answer (the answer, or the end of the bridge's 3 s overlay, ends the wait).
  bool askVideo(VideoType type);
  // For the popup's "VideoCallback" observer: true once, when the post answers this popup's latest video request
  // and it is of `type` (and the popup is not settled).
  bool takeVideoAnswer(VideoType type);
  // Starts the purchase of `product` on the same terms as askVideo. A success answer runs `credit` (which puts
  // what was paid for into the wallet, in one store write) whatever has become of the popup, then `followUp`
  // only while the popup is alive, not settled and still waiting on this purchase.
  bool askPurchase(int product, std::function<void(int product)> credit, std::function<void(int product)> followUp);
  // True while the popup's last request waits for its answer.
  bool requestWaiting() const;
  // Makes `handler` the popup's observer of "VideoCallback" (removed when the popup goes).
  void observeVideo(std::function<void(engine::Ref*)> handler);

  // A link to this popup for steps that may outlive it (actions on other nodes, callbacks held by other popups):
  // it finds the popup gone once the popup is destroyed.
  engine::RefPtr<PopupLink> link() const { return link_; }

  // --- LevelScene::rewarding ---
  // Sets or clears LevelScene::rewarding for a reward or transition the popup runs. A popup destroyed while it
  // holds the flag (removed in the middle of its display) gives it back, so that the buttons testing it do not
  // stay dead.
  void holdRewarding(bool on);

  // --- the back key ---
  // The map's back key closes the popup at once: settled, removed, without its closing range.
  virtual void closeByBackKey();

  engine::LayerColor* dimLayer = nullptr;  // black at opacity 160, a child of the popup (not owned)
  engine::Node* rootNode = nullptr;        // the layout's root, a child of the popup (null without a layout)
  engine::Timeline* timeline = nullptr;    // the layout's timeline, run on rootNode

 private:
  struct Request {
    enum class Kind { None, Video, Purchase };
    Kind kind = Kind::None;
    int what = 0;             // the video type or the product
    unsigned number = 0;      // the bridge's number of the request
    bool answered = false;
  };

  // The follow-up of a purchase answer, when the popup still waits on request `number`.
  void purchaseAnswered(unsigned number, int product, const std::function<void(int)>& followUp);
  bool mayAsk(const char* what) const;

  std::vector<engine::RefPtr<engine::ui::Widget>> buttons_;
  bool settled_ = false;
  Request request_;
  bool observesVideo_ = false;
  bool holdsRewarding_ = false;  // the popup set LevelScene::rewarding and has not cleared it
  engine::RefPtr<PopupLink> link_;  // cut when the popup goes; purchases hold it, never the popup

  friend class PopupPurchase;
};
