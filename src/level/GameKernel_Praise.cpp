// The praise for a long cascade: a good, nice or perfect picture with its sound (flow::praiseFor decides), and
// the cascade counter starts again for the next move.
#include "app/AudioUtils.h"
#include "board/GameKernel.h"
#include "level/ShuffleRules.h"

namespace {

constexpr int kPraiseZ = 999;

}  // namespace

void GameKernel::doCombo() {
  const flow::Praise praise = flow::praiseFor(comboCount);
  comboCount = 0;
  if (praise.picture == nullptr) return;
  AudioUtils::playSound(praise.sound);
  popCentreText(praise.picture, kPraiseZ, 0.0f, 1.0f, 1.0f);
}
