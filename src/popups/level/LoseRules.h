// The rules of the loss popup as plain values: what one lost level writes (a life, the failure count on its
// level, the win streak), whether the replay-for-a-video is offered, whether the interstitial shows, and where a
// retry leads.
#pragma once

namespace loserules {

// The failure count follows losses in a row on one level only while "maxlevel" is below this (a loss counts up, a
// win sets it back to 0); from here on every loss counts 1 and a win keeps the count.
constexpr int kRepeatCountingBelowMaxLevel = 61;
// The interstitial shows with the loss popup from this "maxlevel" on.
constexpr int kInterstitialMaxLevel = 13;

// What the store holds when a level is lost.
struct LossBefore {
  bool livesCounted = true;  // no unlimited-lives period runs
  int lives = 5;             // "life" as LifeSystem reads it
  int failLevel = 1;         // "fail-level"
  int failCount = 0;         // "fail-count"
  int maxLevel = 1;          // "maxlevel"
  int level = 1;             // the level lost (LevelScene::curLevel)
  bool recorded = false;     // this play of the level has been recorded already (the popup is made again)
};

// What the loss writes: with `write`, also "liansheng_level" and "liansheng_now_level" = 0. Nothing at all when
// `write` is false.
struct LossRecord {
  bool write = false;
  bool takeLife = false;     // "life" - 1 (counted lives with one left)
  int failLevel = 1;         // "fail-level"
  int failCount = 0;         // "fail-count"
};

// The record of one lost level.
LossRecord recordLoss(const LossBefore& before);

// How the loss popup offers the replay for a video.
enum class VideoOffer {
  Offered,   // the video button shows and works
  NotReady,  // no video to show: the button is hidden
  NoLife,    // counted lives and none left: the button is hidden and the retry button sits 20 points lower
};
VideoOffer videoOffer(bool livesCounted, int lives, bool videoReady);

// Whether the loss popup shows the interstitial at "maxlevel" `maxLevel`.
bool showsInterstitial(int maxLevel);

// Where the retry button leads.
enum class Retry {
  LivesPack,         // counted lives and none left: the lives pack, over the loss popup
  PreLevelReported,  // counted lives: the pre-level popup, with the "fail_retry" event
  PreLevel,          // unlimited lives: the pre-level popup, no event
};
Retry retryChoice(bool livesCounted, int lives);

}  // namespace loserules
