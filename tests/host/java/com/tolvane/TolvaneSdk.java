// A test stand-in for the host's SDK class, put before it on the class path: it answers a rewarded video two
// seconds into the run through the game library's native callback, as the host's own class answers later on.
package com.tolvane;

public final class TolvaneSdk {
    private TolvaneSdk() {}

    public static native void VideoCallBack(int result, int unused);
    public static native void HasCallBack(int first, int second);
    public static native void AdCallBack();
    public static native void BuyCallBack(int result, int product);
    public static native void GetDateCallBack(long date);

    private static double virtualSeconds = 0;
    private static boolean answered = false;

    public static void hostTick(double dt) {
        virtualSeconds += dt;
        if (!answered && virtualSeconds >= 2.0) {
            answered = true;
            VideoCallBack(1, 7);
        }
    }

    public static boolean hostPending() {
        return !answered;
    }
}
