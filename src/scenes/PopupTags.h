// The tags and z-orders by which popups are added to the live scene and found again by the back keys. Popups
// opened on the map, the title and the level scene sit at kPopupZ with the tag of their kind.
#pragma once

namespace PopupTag {

constexpr int kPreLevel = 10000;        // pre-level popup
constexpr int kCoinShop = 10001;        // coin shop from the map, the lives popup and the result popups
constexpr int kLevelCoinShop = 10002;   // coin shop from the coin bar of the level scene or the event map
constexpr int kLives = 10002;           // lives popup and lives pack
constexpr int kBoosterPurchase = 10002; // booster purchase popup
constexpr int kDailyReward = 10003;     // daily reward
constexpr int kStreak = 10003;          // win-streak popup (the daily reward's tag: the back key closes either)
constexpr int kPrizeWheel = 10004;      // prize wheel
constexpr int kOffer = 10005;           // VIP daily reward and offer popups
constexpr int kSettings = 10008;        // settings popup
constexpr int kTasks = 10010;           // task popup
constexpr int kVideoCoins = 10011;      // video-for-coins popup

constexpr int kResultDim = 800;         // the dim layer under the win and loss popups

}  // namespace PopupTag

namespace PopupZ {

constexpr int kPopup = 500;             // popups on the map, the title and the level scene
constexpr int kShopOverBooster = 501;   // the coin shop opened from the booster purchase popup
constexpr int kShopOverWheel = 502;     // the coin shop opened from the prize wheel
constexpr int kResult = 100;            // the win and loss popups on the level controller
constexpr int kResultDim = 99;          // their dim layer
constexpr int kCurtain = 1000;          // the transition curtain
constexpr int kEventInvitation = 5000;  // the event invitation over the level scene, above its popups

}  // namespace PopupZ
