// The account link dialog, which the title opens after a login with another account. It asks the bridge for the
// cloud copy of the player's progress and blocks the screen while it waits (an arrow, no way out); the social
// manager's answer (10086 on the first link ever, else 10087) turns it to its answered state (a tick, the close
// button "Button_1"), merges the copy into the local progress (CloudMerge) in one store write, and on a first link
// pays 200 coins at once, with their key, in one write of its own, before a short celebration that only animates.
// The dialog hears the manager from its initialiser to its destructor. Main thread only.
#pragma once

#include "engine/layer_color.h"
#include "engine/skeleton.h"
#include "engine/widgets.h"
#include "social/CloudMerge.h"
#include "social/Observer.h"

class FBLoginLink : public engine::LayerColor, private Observer {
 public:
  // The coins of the first link.
  static constexpr int kFirstLinkCoins = 200;

  // A new dialog (autoreleased), asking for the cloud copy; null when it cannot be set up (no layout, or a layout
  // without "Button_1": the screen would stay blocked).
  static FBLoginLink* create();
  ~FBLoginLink() override;

  // The observer's entry: 10086 and 10087 apply the copy in `nParam` (10086 also pays the first-link reward);
  // every other event is ignored.
  void OnNotify(int nEvent, const char* nParam) override;
  // Applies a cloud copy: a text refused by cloudmerge::parse (null included) changes nothing.
  void synchronizeData(const char* nParam);
  // Pays the first-link reward once ever ("FacebookFirstLogin") and shows it.
  void reward();

  engine::SkeletonAnimation* linkAnimation = nullptr;  // the arrow, then the tick; null without its skeleton
  engine::ui::Button* closeButton = nullptr;          // "Button_1", hidden until an answer comes

 private:
  FBLoginLink() = default;
  bool init();
  // Loads and opens the layout with its animation and its close button; false without them.
  bool initUi();
  // The merge's view of the progress kept now.
  static cloudmerge::Local localProgress();
  // Writes an adopted plan: the stars with their file, then every key and counter in one store write.
  static void apply(const cloudmerge::Plan& plan);
  // The celebration of the first link (it pays nothing).
  void showReward();
};
