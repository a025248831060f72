// Rules of the revive gift: what its pack holds, in the order its three displays show it, and when each display
// starts and reaches its end step. The controller plays them (GameKernel_ReviveGift.cpp); the purchase's credit
// (RevivePurchase.cpp) takes the amounts from here too.
#pragma once

#include <array>

namespace flow {

// The pack's items in display order: pre-level booster 1, in-level booster 1 (slot 0), coins.
constexpr int kRevivePackItems = 3;
constexpr int kReviveOutTool = 0;
constexpr int kReviveTool = 1;
constexpr int kReviveCoins = 2;

// How many of each item the pack holds, by item.
constexpr std::array<int, kRevivePackItems> revivePackAmounts = {1, 2, 300};
// The picture each item's display shows, by item.
constexpr std::array<const char*, kRevivePackItems> revivePackPictures = {"play/out_tool1.png", "play/tool_1.png",
                                                                          "shop/jinbi2.png"};

// The in-level booster slot the pack stocks.
constexpr int kReviveToolSlot = 0;

// One item's display, seconds from its start: the picture grows to kReviveItemPeak and back to 1, stays, runs its
// end step, then fades out.
constexpr float kReviveDisplayGap = 1.5f;  // between the starts of two displays
constexpr float kReviveItemGrow = 0.2f;
constexpr float kReviveItemBack = 0.2f;
constexpr float kReviveItemStay = 0.9f;
constexpr float kReviveItemFade = 0.2f;
constexpr float kReviveItemPeak = 1.2f;
constexpr float kReviveItemScale = 0.4f;  // the picture's scale as it appears
// Its shine: appears at kReviveShineScale, grows to 1 in 0.3 s, stays, fades out.
constexpr float kReviveShineScale = 0.2f;
constexpr float kReviveShineStay = 0.8f;
constexpr float kReviveShineFade = 0.3f;
// The dim under the displays stays this long after the purchase, then fades out.
constexpr float kReviveDimStay = 4.5f;

// Seconds from the purchase's follow-up to the start of item `item`'s display (item x 1.5); 0 for an item
// outside 0..2.
float reviveDisplayStart(int item);
// Seconds from the purchase's follow-up to the end step of item `item`'s display (its start + 1.3); the last
// item's end step gives the 5 moves, 4.3 s after the follow-up. 0 for an item outside 0..2.
float reviveDisplayEndStep(int item);
// True for the item whose end step closes the gift and goes on with the level: the last one (the coins).
bool reviveDisplayCloses(int item);

}  // namespace flow
