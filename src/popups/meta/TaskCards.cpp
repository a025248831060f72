// The final chest's cards; see TaskCards.h. Every card's grant goes through grantCard, the one place a card's
// kind is turned into wallet and lives changes.
#include "popups/meta/TaskCards.h"

#include <algorithm>

#include "app/LifeSystem.h"
#include "app/PropSystem.h"
#include "app/SaturatingAdd.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "popups/meta/TaskModel.h"

namespace taskcards {

namespace {

constexpr int kLivesRefill = 3600;  // more than any cap: addLife stops at the cap
constexpr float kFirstChestScale = 0.30898875f;
constexpr float kScalePerComet = 0.023876406f;
constexpr float kRowSpacing = 0.95f;   // card widths between two cards of the row
constexpr float kRowLift = 0.55f;      // card heights above the window's centre
constexpr float kRowExtraLift = 100;   // points above that

void grantCard(int index, const TaskCard& card) {
  PropSystem* wallet = PropSystem::getInstance();
  switch (card.grant) {
    case Grant::Coins:
      wallet->coin = counters::saturatingAdd(wallet->coin, kCardCoins);
      break;
    case Grant::Tool2:
      wallet->addTool2(1);
      break;
    case Grant::OutTool1:
      wallet->addOutTool1(1);
      break;
    case Grant::Lives:
      if (LifeSystem* lives = LifeSystem::getInstance()) {
        lives->addLife(kLivesRefill);
      } else {
        engine::log("taskcards: no lives to refill for card %d", index);
      }
      break;
    case Grant::Tool1:
      wallet->addTool1(1);
      break;
    case Grant::OutTool3:
      wallet->addOutTool3(1);
      break;
  }
  wallet->SaveData();
  engine::log("taskcards: granted card %d (%s)", index, card.face);
}

}  // namespace

const TaskCard* cardAt(int card) {
  if (card < 0 || card >= kCardCount) return nullptr;
  return &taskCards[static_cast<std::size_t>(card)];
}

void grantCards(int first) {
  engine::KeyValueStore::WriteScope oneWrite;
  engine::KeyValueStore::instance().setInt(tasks::kIndexKey, tasks::kTasksOver);
  for (int index = first; index < first + kDealSize; ++index) {
    const TaskCard* card = cardAt(index);
    if (card == nullptr) {
      engine::log("taskcards: no card %d; nothing granted for it", index);
      continue;
    }
    grantCard(index, *card);
  }
}

engine::Vec2 rowPlace(int k, const engine::Size& window, const engine::Size& card) {
  return engine::Vec2(window.width / 2 + static_cast<float>(k - 1) * kRowSpacing * card.width,
                      window.height / 2 + kRowLift * card.height + kRowExtraLift);
}

float chestScale(int comet) {
  return kFirstChestScale + kScalePerComet * static_cast<float>(std::clamp(comet, 0, tasks::kTaskCount));
}

}  // namespace taskcards
