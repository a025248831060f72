// The wallet; see PropSystem.h.
#include "app/PropSystem.h"

#include "app/SaturatingAdd.h"
#include "engine/assert.h"
#include "engine/kvstore.h"

#include <memory>

namespace {

// Keeps seven integer counters in memory, loaded from the key-value store when the single instance
// is built. The key table, the pointer list in counter() and the saved_ copies share one index, so
// a new counter needs the same position in all three, and kFirstTool and kFirstOutTool must still
// point at the first of their slots. Changes stay in memory until SaveData compares each counter
// with its copy.
struct CounterKey {
  const char* key;
  int defaultValue;
};

// In field order.
constexpr CounterKey kKeys[] = {
    {"coin", 0}, {"tool_0", -1}, {"tool_1", -1}, {"tool_2", -1},
    {"out_tool_1", 0}, {"out_tool_2", 0}, {"out_tool_3", 0},
};

std::unique_ptr<PropSystem>& holder() {
  static std::unique_ptr<PropSystem> instance;
  return instance;
}

// -1 means locked, so the first grant unlocks with exactly the granted number.
void grant(int& booster, int n) { booster = booster == -1 ? n : counters::saturatingAdd(booster, n); }

}  // namespace

PropSystem* PropSystem::getInstance() {
  // The constructor is private, so the object is built with new here, inside a member, rather than
  // through std::make_unique.
  if (!holder()) holder().reset(new PropSystem());
  return holder().get();
}

// Pointers and counter references taken earlier dangle after this, and changes not yet saved are
// lost.
void PropSystem::purgeInstance() { holder().reset(); }

PropSystem::PropSystem() {
  static_assert(sizeof(kKeys) / sizeof(kKeys[0]) == kCounters, "one key per counter");
  auto& store = engine::KeyValueStore::instance();
  for (int i = 0; i < kCounters; ++i) {
    *counter(i) = store.getInt(kKeys[i].key, kKeys[i].defaultValue);
    saved_[i] = *counter(i);
  }
}

int* PropSystem::counter(int index) {
  int* const fields[kCounters] = {&coin, &tool0, &tool1, &tool2, &outTool1, &outTool2, &outTool3};
  return fields[index];
}

void PropSystem::SaveData() {
  auto& store = engine::KeyValueStore::instance();
  for (int i = 0; i < kCounters; ++i) {
    // With coin loaded as 500 and lowered to 400, only "coin" is written; a second call straight
    // after writes nothing.
    if (*counter(i) == saved_[i]) continue;
    store.setInt(kKeys[i].key, *counter(i));
    saved_[i] = *counter(i);
  }
}

int PropSystem::slotIndex(int slot) {
  if (!ENGINE_ASSERT(slot >= 0 && slot < kSlots)) return kSlots - 1;
  return slot;
}

// Slot 2 gives index 1 + 2 = 3, which is tool2; in outTool, slot 0 gives 4, which is outTool1.
int& PropSystem::tool(int slot) { return *counter(kFirstTool + slotIndex(slot)); }
int& PropSystem::outTool(int slot) { return *counter(kFirstOutTool + slotIndex(slot)); }

void PropSystem::addTool(int slot, int n) { grant(tool(slot), n); }
void PropSystem::addOutTool(int slot, int n) { grant(outTool(slot), n); }

void PropSystem::addTool1(int n) { addTool(0, n); }
void PropSystem::addTool2(int n) { addTool(1, n); }
void PropSystem::addTool3(int n) { addTool(2, n); }
void PropSystem::addOutTool1(int n) { addOutTool(0, n); }
void PropSystem::addOutTool2(int n) { addOutTool(1, n); }
void PropSystem::addOutTool3(int n) { addOutTool(2, n); }
