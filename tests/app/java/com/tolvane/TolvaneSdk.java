// The app's SDK class as the native tests see it: every static method the game calls records its name and
// arguments, the two queries answer what the test set, and the test can call the native callbacks back, on the
// calling thread or on a new Java thread (as a real SDK answers from its own threads).
package com.tolvane;

import java.util.ArrayList;
import java.util.List;

public final class TolvaneSdk {
  private static final List<String> calls = new ArrayList<>();
  private static boolean videoReady = false;
  private static boolean updateAvailable = true;

  private TolvaneSdk() {}

  private static synchronized void record(String call) { calls.add(call); }

  // The calls recorded since the last take, one a line, and forgets them.
  public static synchronized String takeCalls() {
    String all = String.join("\n", calls);
    calls.clear();
    return all;
  }

  public static synchronized void setVideoReady(boolean ready) { videoReady = ready; }
  public static synchronized void setUpdateAvailable(boolean available) { updateAvailable = available; }

  public static void showInters(int type) { record("showInters(" + type + ")"); }
  public static void loadInters(int type) { record("loadInters(" + type + ")"); }
  public static void showBanner(int type) { record("showBanner(" + type + ")"); }
  public static void hideBanner(int type) { record("hideBanner(" + type + ")"); }
  public static void showNative(int type) { record("showNative(" + type + ")"); }
  public static void hideNative(int type) { record("hideNative(" + type + ")"); }
  public static synchronized boolean hasVideo(int which) {
    record("hasVideo(" + which + ")");
    return videoReady;
  }
  public static void showVideo(int type) { record("showVideo(" + type + ")"); }
  public static void buyGoods(int product) { record("buyGoods(" + product + ")"); }
  public static void UMStartLevel(int level) { record("UMStartLevel(" + level + ")"); }
  public static void UMFinishLevel(int level) { record("UMFinishLevel(" + level + ")"); }
  public static void UMFailLevel(int level) { record("UMFailLevel(" + level + ")"); }
  public static void UMUserAgent(String event, String value) { record("UMUserAgent(" + event + "," + value + ")"); }
  public static void dataPoint(String name, int days, int level) {
    record("dataPoint(" + name + "," + days + "," + level + ")");
  }
  public static void dataPointVideo(String name, String place) {
    record("dataPointVideo(" + name + "," + place + ")");
  }
  public static void FirebaselogEvent(String event, String p1, String p2, String p3) {
    record("FirebaselogEvent(" + event + "," + p1 + "," + p2 + "," + p3 + ")");
  }
  public static void firebaseSaveDate(int level, int coins, String boosters, String stars) {
    record("firebaseSaveDate(" + level + "," + coins + "," + boosters + "," + stars + ")");
  }
  public static void firebaseGetDate() { record("firebaseGetDate()"); }
  public static void getDate() { record("getDate()"); }
  public static synchronized boolean isUpDate() {
    record("isUpDate()");
    return updateAvailable;
  }

  // The answers of the SDK, implemented by the game library.
  public static native void VideoCallBack(int result, int second);
  public static native void HasCallBack(int first, int second);
  public static native void AdCallBack();
  public static native void BuyCallBack(int result, int product);
  public static native void GetDateCallBack(long date);

  private static void run(boolean onThread, Runnable answer) throws InterruptedException {
    if (!onThread) {
      answer.run();
      return;
    }
    Thread thread = new Thread(answer, "sdk-answer");
    thread.start();
    thread.join();
  }

  public static void fireVideo(boolean onThread, int result, int second) throws InterruptedException {
    run(onThread, () -> VideoCallBack(result, second));
  }
  public static void fireHas(boolean onThread, int first, int second) throws InterruptedException {
    run(onThread, () -> HasCallBack(first, second));
  }
  public static void fireAd(boolean onThread) throws InterruptedException { run(onThread, TolvaneSdk::AdCallBack); }
  public static void fireBuy(boolean onThread, int result, int product) throws InterruptedException {
    run(onThread, () -> BuyCallBack(result, product));
  }
  public static void fireDate(boolean onThread, long date) throws InterruptedException {
    run(onThread, () -> GetDateCallBack(date));
  }
}
