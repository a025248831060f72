// The player's wallet: coins, the three in-level boosters and the three pre-level boosters. Screens read and
// change the counters directly and then call SaveData, which writes only the counters that changed since they
// were last read from or written to the key-value store. Main thread only.
#pragma once

class PropSystem {
 public:
  // The wallet, read from the store on first use; never null.
  static PropSystem* getInstance();
  // Forgets the wallet, so the next getInstance reads the store again (a restart in tests).
  static void purgeInstance();

  // Writes each counter that differs from its saved copy, in field order, and updates the copy.
  void SaveData();

  // Boosters of each kind, by slot 0..2.
  static constexpr int kSlots = 3;
  // The counter of in-level booster `slot` (tool0..tool2) and of pre-level booster `slot` (outTool1..outTool3),
  // for reading and changing; a slot outside 0..2 is asserted and taken as slot 2.
  int& tool(int slot);
  int& outTool(int slot);
  // Adds n to in-level or pre-level booster `slot` by the rule of addTool1 and addOutTool1.
  void addTool(int slot, int n);
  void addOutTool(int slot, int n);

  // Adds n to an in-level booster; a locked booster (-1) becomes exactly n, and a sum beyond int's range stops at
  // its end. Memory only: the caller saves.
  void addTool1(int n);
  void addTool2(int n);
  void addTool3(int n);
  // Adds n to a pre-level booster, by the same rule.
  void addOutTool1(int n);
  void addOutTool2(int n);
  void addOutTool3(int n);

  int coin = 0;       // coins ("coin")
  int tool0 = -1;     // in-level booster 0, single cell ("tool_0"); -1 = locked
  int tool1 = -1;     // in-level booster 1, row and column ("tool_1"); -1 = locked
  int tool2 = -1;     // in-level booster 2, all of a colour ("tool_2"); -1 = locked
  int outTool1 = 0;   // pre-level booster 1 ("out_tool_1")
  int outTool2 = 0;   // pre-level booster 2 ("out_tool_2")
  int outTool3 = 0;   // pre-level booster 3 ("out_tool_3")

 private:
  static constexpr int kCounters = 7;
  // The counter indexes of tool0 and outTool1, the first of their slots.
  static constexpr int kFirstTool = 1;
  static constexpr int kFirstOutTool = 4;

  PropSystem();
  int* counter(int index);
  // `slot` checked and taken into 0..kSlots - 1.
  static int slotIndex(int slot);

  // The value each counter had when it was last read from or written to the store, in field order.
  int saved_[kCounters] = {};
};
