// The rating prompt between a won level and its win popup: rating or declining, it opens the win popup with the
// stars and score it was given and removes itself. Its first tap decides: every button goes off at once, so that
// one prompt opens one win popup.
#pragma once

#include "app/BaseLayer.h"

class RateLayer : public BaseLayer {
 public:
  // A new prompt (autoreleased); null when it cannot be made.
  static RateLayer* create();

  // The base, then initUi. False only when the base fails.
  bool init();
  // Builds the prompt: its layout popped in, the opening frames, the rate button and the two decline buttons.
  void initUi();

  // Keeps the won level's stars and score for the win popup.
  void setScore(int stars, int score);

  engine::Node* panel = nullptr;  // the layout's "bg_1" (null without the layout, and once rating hides it)
  int keptStars = 0;
  int keptScore = 0;

 private:
  // The rate button: the store page, "has_aready_rate", the prompt hidden, then the win music and the win popup.
  void rate();
  // A decline button: the closing frames, then the win popup.
  void decline();
  // The shared last step: the win popup on the level scene, then the prompt goes.
  void openWin();
};
