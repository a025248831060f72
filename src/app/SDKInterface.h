// The native side of the calls into the app's Java SDK class: one static function per Java static method, with no
// state and no policy. A class or method the Java side lacks is skipped: a void call does nothing and a query
// answers its default (true for hasVideo, false for isUpDate). Main thread only.
#pragma once

// The Java class whose static methods are called.
extern const char* const SDKJavaClassName;

class SDKInterface {
 public:
  // Shows an interstitial of the InterstitialType `type`.
  static void showInters(int type);
  // Preloads an interstitial of the InterstitialType `type`.
  static void loadInters(int type);
  // Shows the banner of the BannerType `type`.
  static void showBanner(int type);
  // Hides the banner of the BannerType `type`.
  static void hideBanner(int type);
  // Shows the native ad of the NativeADType `type`.
  static void showNative(int type);
  // Hides the native ad of the NativeADType `type`.
  static void hideNative(int type);
  // Whether a rewarded video is ready (the bridge always passes 1); true when the Java side cannot answer.
  static bool hasVideo(int which);
  // Shows a rewarded video for the VideoType `type`; the answer comes through the video callback.
  static void showVideo(int type);
  // Starts the purchase of the product `product`; the answer comes through the purchase callback.
  static void buyGoods(int product);
  // Level analytics: a level started, was won, was lost.
  static void startLevel(int level);
  static void finishLevel(int level);
  static void failLevel(int level);
  // A user event with its value (both UTF-8; null sends "").
  static void umUserEvent(const char* event, const char* value);
  // A data point: the prefixed name, the days since the first launch + 1 and the highest unlocked level.
  static void dataPoint(const char* name, int days, int level);
  // A video data point: the name and the place.
  static void dataPointVideo(const char* name, const char* place);
  // An analytics event with three parameter texts ("" where an event has fewer).
  static void firebaselogEvent(const char* event, const char* p1, const char* p2, const char* p3);
  // The cloud copy: highest unlocked level, coins, booster text, star text.
  static void firebaseSaveDate(int level, int coins, const char* boosters, const char* stars);
  // Asks for the stored cloud copy (it comes back through the social plug-in).
  static void firebaseGetDate();
  // Asks for the network date; the answer comes through the date callback.
  static void getDate();
  // Whether a newer version of the app is available; false when the Java side cannot answer.
  static bool isUpDate();
};
