// The host's stand-in for the app's SDK class: the game calls its static methods over JNI and it answers through
// the native callbacks below. A method the game looks for and does not find here is skipped by the game, so
// this class grows only as the host learns to answer. The host calls hostTick once a frame, on the game's main
// thread, so that delayed answers arrive between frames as a phone's main-thread posts would.
package com.tolvane;

public final class TolvaneSdk {
    private TolvaneSdk() {}

    // The game library's callbacks (linked by the host from the library it loaded).
    public static native void VideoCallBack(int result, int unused);
    public static native void HasCallBack(int first, int second);
    public static native void AdCallBack();
    public static native void BuyCallBack(int result, int product);
    public static native void GetDateCallBack(long date);

    private static double virtualSeconds = 0;

    // Advances the host's virtual time by dt seconds; answers that have come due are delivered from here.
    public static void hostTick(double dt) {
        virtualSeconds += dt;
    }

    // True while an answer is still to be delivered (the host's --until-idle waits for it).
    public static boolean hostPending() {
        return false;
    }
}
