// A level controller's link for answers that may come after the controller has gone (a purchase the player paid
// for): the answer holds the link, never the controller, and finds it cut once the controller is destroyed.
#pragma once

#include "engine/ref.h"

class GameKernel;

class KernelLink : public engine::Ref {
 public:
  // A link to `kernel` (autoreleased, never null).
  static KernelLink* create(GameKernel* kernel) {
    auto* link = new KernelLink(kernel);
    link->autorelease();
    return link;
  }
  // The controller, or null once it has gone.
  GameKernel* kernel() const { return kernel_; }
  // Called by the controller's destructor.
  void cut() { kernel_ = nullptr; }

 private:
  explicit KernelLink(GameKernel* kernel) : kernel_(kernel) {}
  GameKernel* kernel_;
};
