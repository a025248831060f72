// The lives popup's and the lives pack's rules; see LivesRules.h.
#include "popups/meta/LivesRules.h"

namespace livesrules {

bool paysRefill(int coins) { return coins >= kRefillPrice; }

int livesAfterVideo(int lives) { return lives <= kVideoLifeUpTo ? lives + kVideoLife : lives; }

bool invites(const CloseFacts& facts) {
  return facts.inLevel && facts.closedByButton && facts.lives == 0 && facts.maxLevel > kInviteAboveLevel &&
         facts.tickets >= 1;
}

}  // namespace livesrules
