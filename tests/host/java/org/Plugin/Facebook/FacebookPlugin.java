// A test stand-in for the host's Facebook plug-in class, put before it on the class path: at its 96th tick (two
// seconds into the run) it reports event 7 with the text "tick" through the game library's native callback, and has
// an answer pending until then, so that the host's tick and --until-idle can be seen to reach the plug-in as they
// reach the SDK.
package org.Plugin.Facebook;

public final class FacebookPlugin {
    private FacebookPlugin() {}

    public static native void nativeCallback(int event, String text);

    private static final int REPORT_TICK = 96;
    private static int ticks = 0;

    public static void hostTick(double dt) {
        if (++ticks == REPORT_TICK) nativeCallback(7, "tick");
    }

    public static boolean hostPending() {
        return ticks < REPORT_TICK;
    }
}
