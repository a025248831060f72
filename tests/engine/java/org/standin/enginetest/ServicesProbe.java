// A Java class for the JNI support tests: static methods of each shape the game calls, one that throws, and a
// native callback that Java calls back into the test program, on the calling thread or on a thread of its own.
package org.standin.enginetest;

public final class ServicesProbe {
  private static int pings;
  private static int lastInt;
  private static String lastText = "";

  private ServicesProbe() {}

  public static void ping() { pings++; }

  public static void takeInt(int value) { lastInt = value; }

  public static void takeText(String text) { lastText = text; }

  public static boolean isEven(int value) { return value % 2 == 0; }

  public static String echo(String text) { return text; }

  // UTF-16 units, as Java counts a string.
  public static int units(String text) { return text.length(); }

  public static int codePoints(String text) { return text.codePointCount(0, text.length()); }

  public static int pings() { return pings; }

  public static int lastInt() { return lastInt; }

  public static String lastText() { return lastText; }

  public static int liveThreads() { return Thread.activeCount(); }

  public static void fail() { throw new IllegalStateException("probe failure"); }

  public static native void nativeCallback(int code, String text);

  public static void callBack(int code, String text) { nativeCallback(code, text); }

  public static void callBackFromThread(int code, String text) throws InterruptedException {
    Thread thread = new Thread(() -> nativeCallback(code, text), "probe-callback");
    thread.start();
    thread.join();
  }
}
