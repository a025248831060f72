// The Facebook plug-in class as the native tests see it: every static method the game calls records its name and
// arguments (a null text as "null"), isLogin answers what the test set, and the test can call the native callback
// back with any event and text, a null text included.
package org.Plugin.Facebook;

import java.util.ArrayList;
import java.util.List;

public final class FacebookPlugin {
  private static final List<String> calls = new ArrayList<>();
  private static boolean loggedIn = false;

  private FacebookPlugin() {}

  private static synchronized void record(String call) { calls.add(call); }

  // The calls recorded since the last take, one a line, and forgets them.
  public static synchronized String takeCalls() {
    String all = String.join("\n", calls);
    calls.clear();
    return all;
  }

  public static synchronized void setLogin(boolean active) { loggedIn = active; }

  public static void login(int number, String text) {
    record("login(" + number + "," + (text == null ? "null" : "\"" + text + "\"") + ")");
  }
  public static void logout(int number) { record("logout(" + number + ")"); }
  public static synchronized boolean isLogin() {
    record("isLogin()");
    return loggedIn;
  }

  // The plug-in's reports, implemented by the game library.
  public static native void nativeCallback(int event, String text);

  public static void fire(int event, String text) { nativeCallback(event, text); }
}
