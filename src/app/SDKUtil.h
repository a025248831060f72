// The game's one bridge object to the Java SDK. Screens never call Java directly: they ask SDKUtil for ads,
// rewarded videos, purchases, analytics, the network date and the cloud copy. It applies the level gates, covers
// the screen with a loading overlay while a video or purchase starts, remembers the placement of the last video
// and the purchases still waiting for their answers, and turns the Java side's answers (which reach it on the main thread, through
// the main-thread queue) into the notification "VideoCallback" and the purchase callback. Main thread only.
#pragma once

#include "app/SdkTypes.h"
#include "engine/ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

class SDKUtil : public engine::Ref {
 public:
  // The handler of a successful purchase: (product index, result 1); its answer is not used.
  using BuyHandler = std::function<bool(int product, int result)>;

  // The bridge, created on first use; never null.
  static SDKUtil* getInstance();
  // Deletes the bridge (its overlay and waiting purchases with it); the next getInstance makes a new one (tests).
  static void purgeInstance();

  // --- ads and rewarded videos ---
  // Shows the banner of `type` from "maxlevel" 15 on.
  void addBannerEvent(int type);
  // Hides the banner of `type`, whatever the level.
  void hideBanner(int type);
  // Shows an interstitial of `type` (no level gate here) and marks that control left the game.
  void addInterstitialEvent(int type);
  // Preloads an interstitial of `type` from "maxlevel" 6 on.
  void loadInterstitial(int type);
  // Shows the native ad of `type`: the exit panel always, others from "maxlevel" 5 on.
  void addNativeEvent(int type);
  // Hides the native ad of `type`, with the same gate.
  void hideNative(int type);
  // Whether a rewarded video is ready (true when the Java side cannot answer).
  bool hasVideo();
  // Starts a rewarded video for the placement `type`; the result reaches screens only through "VideoCallback",
  // so the target and its handler are accepted for the callers' sake and not used.
  template <typename Target, typename Handler>
  void playVideo(Target* /*target*/, Handler /*handler*/, int type) {
    startVideo(type);
  }
  void startVideo(int type);
  // The Java video answer: `result` 1 = watched to the end; `second` is not used.
  void OnGetVideoResponse(int result, int second);
  // The video answer: removes the overlay; on 1 posts "VideoCallback" once.
  void getVideoResult(int result);

  // --- purchases, analytics, network date, cloud copy ---
  // Starts the purchase of `product`; on success `handler` of `target` is called once with (product, 1). The
  // purchase waits, with earlier ones that are not answered yet, in the order asked: a success answer goes to the
  // oldest waiting purchase of its product, a failure forgets that one, and an answer no purchase waits for is
  // logged. The target is held until the answer; one that has left the running scene by then is not called back.
  template <typename Target>
  void buyCoin(Target* target, bool (Target::*handler)(int, int), int product) {
    if (target == nullptr || handler == nullptr) {
      startPurchase(nullptr, nullptr, product);
      return;
    }
    startPurchase(target, [target, handler](int p, int r) { return (target->*handler)(p, r); }, product);
  }
  void startPurchase(engine::Ref* target, BuyHandler handler, int product);
  // The Java purchase answer (result first, as Java sends it).
  void OnGetBuyResponse(int result, int product);
  // The purchase answer (product first).
  void getBuyResult(int product, int result);
  // The Java "has" answer: two log lines, no state.
  void OnGetHasResponse(int first, int second);
  // The Java ad answer: control left the game for an ad.
  void OnAdCallback();

  // Level analytics.
  void startLevel(int level);
  void finishLevel(int level);
  void failLevel(int level);
  // A user event with its value.
  void addUserEvent(const char* event, const char* value);
  // Opens the store page: marks that control left the game and sends the user event ("rate", "rate").
  void gotoRate();
  // A data point "new-<name>" or "old-<name>" with the days since the first launch + 1 and "maxlevel"; nothing
  // when the first launch lies two or more calendar years back or in a later year.
  void dataPoint(const char* name);
  // A video data point.
  void dataPointVideo(const char* name, const char* place);
  // Analytics events, their numbers written in decimal.
  void FireLevelUp(const char* name, int level);
  void FireEarnCurrency(const char* currency, int amount);
  void FireSpendCurrency(const char* item, const char* currency, int amount);
  void FireTutorialBegan(const char* step);
  void FireTutorialComplete(const char* step);
  void FireSelectContent(const char* type, const char* item);
  void FirePostScore(const char* name, int first, int second);
  // Asks for the network date.
  void getNetworkTime();
  // The date answer: its low 32 bits become networkDate when they are a real day stamp; anything else is refused
  // with a log line and the last date is kept.
  void getDateResult(std::int64_t date);
  // Whether a newer version of the app is available.
  bool isUpDate();
  // Sends the cloud copy of the player's progress.
  void firebaseSaveDate();
  // Asks for the stored cloud copy (it comes back through the social plug-in).
  void firebaseGetDate();

  // The overlay shown now, or null (tests and the dump; not owned by the caller).
  engine::Node* loadingOverlay() const;
  // Every video or purchase request gets the next number. A request is waiting while it is the latest one and its
  // loading overlay stands (until its answer, or until the overlay's 3 s end); screens that ask one at a time
  // wait for that before they ask again.
  unsigned latestRequest() const { return requestSerial_; }
  bool requestWaiting(unsigned request) const { return request == requestSerial_ && overlay_ != nullptr; }
  // True while any purchase waits for its answer.
  bool hasPendingPurchase() const { return !waitingPurchases_.empty(); }
  // Whether the latest request was a video (its placement is videoType) rather than a purchase (the state line).
  bool latestRequestIsVideo() const { return latestIsVideo_; }
  // True while a purchase of `product` waits for its answer.
  bool isWaitingFor(int product) const;
  // The product of the purchase asked last among those still waiting for their answers; -1 when none waits.
  int newestWaitingProduct() const { return waitingPurchases_.empty() ? -1 : waitingPurchases_.back().product; }

  bool externalActivity = false;  // control was handed to an ad, a video, a purchase or the store page
  bool wasInBackground = false;   // the app went to the background since the last foreground
  bool updateShown = false;       // the new-version notice was shown in this run
  bool isNewPlayer = false;       // this run is the very first launch
  int networkDate = 0;            // the last network date as a day stamp; 0 until one arrives
  VideoType videoType = videoMapCoins;  // the placement of the last rewarded-video request

 private:
  SDKUtil() = default;
  ~SDKUtil() override;

  // Covers the running scene with the loading overlay, replacing one that is still up.
  void showOverlay();
  // Removes the overlay shown now, if any, with its time limit.
  void removeOverlay();
  // A purchase asked for and not answered yet.
  struct WaitingPurchase {
    engine::RefPtr<engine::Ref> target;  // held until the answer; may be null
    BuyHandler handler;                  // may be empty
    int product = 0;
  };
  // Takes the oldest waiting purchase of `product` out of the list; false when none waits.
  bool takeWaitingPurchase(int product, WaitingPurchase& taken);

  std::vector<WaitingPurchase> waitingPurchases_;  // in the order asked
  engine::Node* overlay_ = nullptr;       // retained while shown
  unsigned requestSerial_ = 0;            // the number of the latest video or purchase request
  bool latestIsVideo_ = false;            // the latest request was a video
};
