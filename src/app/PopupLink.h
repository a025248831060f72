// A popup's link for answers that may come after the popup has gone (a purchase the player paid for): the answer
// holds the link, never the popup, and finds it cut once the popup is destroyed.
#pragma once

#include "engine/ref.h"

class BaseLayer;

class PopupLink : public engine::Ref {
 public:
  // A link to `popup` (autoreleased, never null).
  static PopupLink* create(BaseLayer* popup) {
    auto* link = new PopupLink(popup);
    link->autorelease();
    return link;
  }
  // The popup, or null once it has gone.
  BaseLayer* popup() const { return popup_; }
  // Called by the popup's destructor.
  void cut() { popup_ = nullptr; }

 private:
  explicit PopupLink(BaseLayer* popup) : popup_(popup) {}
  BaseLayer* popup_;
};
