// The placements of ads and rewarded videos. Their values go to the Java side unchanged, so they are fixed.
#pragma once

// Rewarded-video placements; the bridge remembers the last one requested.
enum VideoType {
  videoMapCoins = 0,
  videoLevelCoins = 1,
  videoCarnivalCoins = 2,
  videoDailyCoins = 3,
  videoHardGift = 4,
  videoPropCoins = 5,
  videoCarnivalDouble = 6,
  videoWinDouble = 7,
  videoOneMove = 8,
  videoCarnivalOneMove = 9,
  videoRainbowGift = 10,
  videoLifeBonus = 11,
  videoMovesContinue = 12,
  videoStartMoves = 13,
  videoTaskCards = 14,
  videoContinueDiscount = 15,
  videoSpin = 16,
  videoLoseRetry = 17,
  videoFreeBoosters = 18,
  videoCarnivalRetry = 19,
};

// Banner placements.
enum BannerType {
  bannerPreLevel = 0,
  bannerSettings = 1,
  bannerLevelComplete = 2,
};

// Interstitial placements; 1, 6, 7 and 8 are not used.
enum InterstitialType {
  interSpinPrize = 0,
  interLevelComplete = 2,
  interLeaveLevel = 3,
  interSettingsClosed = 4,
  interTaskChest = 5,
  interCarnivalComplete = 9,
  interCarnivalLost = 10,
};

// Native-ad placements.
enum NativeADType {
  nativeShop = 0,
  nativeExitPanel = 5,
  nativeNewGame = 6,
};
