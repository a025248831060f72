// The rating prompt between a won level and its win popup: rating or declining, it opens the win popup with the
// stars and score it was given and removes itself.
#pragma once

#include "app/BaseLayer.h"

class RateLayer : public BaseLayer {
 public:
  // A new prompt (autoreleased); null when it cannot be made.
  static RateLayer* create();

  bool init();

  // Keeps the won level's stars and score for the win popup.
  void setScore(int stars, int score);
};
