// A text node with two forms: the typewriter label, which reveals its text one byte per frame (tutorials and
// tips; their texts are plain ASCII, so a byte is a character), and the fail label, a short notice that floats
// up, fades and removes its text.
#pragma once

#include "engine/label.h"
#include "engine/node.h"

#include <string>

class MyLabel : public engine::Node {
 public:
  // The typewriter form showing `text` at once (autoreleased), or null.
  static MyLabel* create(const std::string& text);
  // The fail form, already moving (autoreleased), or null.
  static MyLabel* createFail(const std::string& text);
  // The notice that no video is ready yet, "ADs is loading......", in a new holder on `panel` at z 200, 150 above
  // `button` (at 0 without one) and centred across the panel; `previous` (may be null), the holder of the last
  // notice, goes first. Returns the new holder.
  static engine::Node* showLoadingNotice(engine::Node* panel, const engine::Node* button, engine::Node* previous);

  // Starts the reveal: the label empties, the typing sound plays and each frame shows one more byte. A label is
  // revealed once; a second call while or after revealing does nothing.
  void typeType();

  engine::Label* typeLabel = nullptr;  // the typewriter label, a child (not owned); null in the fail form
  engine::Label* failLabel = nullptr;  // the fail label, a child until it removes itself (not owned)

 private:
  bool initTyped(const std::string& text);
  bool initFail(const std::string& text);
  void revealStep();

  std::string text_;
  int position_ = 0;  // bytes shown by the reveal so far
};
