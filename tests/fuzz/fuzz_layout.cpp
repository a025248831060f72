// Fuzzes the layout reader and the tree builder: any bytes either parse or are refused, and a parsed layout
// builds into nodes and plays its timeline without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/director.h"
#include "engine/layout.h"
#include "engine/ref.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::layout::Document document;
  if (!engine::layout::parse(text, "fuzz", document)) return 0;
  {
    engine::RefPtr<engine::Node> root(engine::layout::build(document.root));
    engine::RefPtr<engine::Timeline> timeline(engine::Timeline::create(document.timeline));
    root->runAction(timeline.get());
    timeline->gotoFrameAndPlay(0, document.timeline.duration, false);
    timeline->step(0.5f);
    timeline->gotoFrameAndPause(document.timeline.duration / 2);
    root->stopAllActions();
  }
  engine::drainAutoreleasePool();
  return 0;
}
