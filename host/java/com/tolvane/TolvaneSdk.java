// The host's stand-in for the app's SDK class: the game calls its static methods over JNI and it answers through
// the native callbacks below, as a phone's SDK would, so the game can be played end to end on this machine:
// rewarded videos are watched to the end and purchases succeed, each after a short virtual delay, until the host
// says otherwise (hostAnswerVideos, hostAnswerPurchases: the script's "video ok|fail", "buy ok|fail"), and the
// network date is the day of the game's clock, never comes, or is one day held whatever the clock says, once the
// host says so (hostAnswerDates, hostHoldDate: the script's "netdate none|clock|YYYY-MM-DD"); the clock the day is
// read from jumps with the game's (hostSetClock: --time and the script's "clock"). A request for the cloud copy is
// answered by the Facebook plug-in (org/Plugin/Facebook/FacebookPlugin), as the phone's is; ads, analytics and
// the copy the game sends are accepted and dropped.
// The host calls hostTick once a frame, on the game's main thread, so delayed answers arrive between frames as a
// phone's main-thread posts would.
package com.tolvane;

import java.time.Instant;
import java.time.LocalDateTime;
import java.time.ZoneId;
import org.Plugin.Facebook.FacebookPlugin;
import org.standin.host.AnswerQueue;

public final class TolvaneSdk {
    private TolvaneSdk() {}

    // The game library's callbacks (linked by the host from the library it loaded).
    public static native void VideoCallBack(int result, int unused);
    public static native void HasCallBack(int first, int second);
    public static native void AdCallBack();
    public static native void BuyCallBack(int result, int product);
    public static native void GetDateCallBack(long date);

    // How the next videos and purchases are answered: success or failure, after so many seconds of virtual time.
    // The 0.5 s until a script says otherwise is also kDefaultAnswerSeconds in host/Script.h (the commands' default).
    private static boolean videoWatched = true;
    private static double videoDelay = 0.5;
    private static boolean purchaseMade = true;
    private static double purchaseDelay = 0.5;
    // The date answer comes quicker, as a network round trip would.
    private static final double DATE_DELAY = 0.2;
    // Whether date requests are answered at all (no network: they are not).
    private static boolean dateAnswered = true;
    // The day stamp every date request is answered with; 0 while they are answered with the clock's day.
    private static long heldDate = 0;

    // The game clock at virtual time 0, in seconds since 1970: the real time until the host says otherwise.
    private static long clockAtStart = System.currentTimeMillis() / 1000;
    private static final AnswerQueue answers = new AnswerQueue();

    // Advances the host's virtual time by dt seconds; answers that have come due are delivered from here, in the
    // order they were asked for.
    public static void hostTick(double dt) {
        answers.tick(dt);
    }

    // True while an answer is still to be delivered (the host's --until-idle waits for it).
    public static boolean hostPending() {
        return answers.pending();
    }

    // The game clock's time now (seconds since 1970), as the host set it with --time or a jump of the script's
    // clock; the clock then moves with the virtual time.
    public static void hostSetClock(long epochSeconds) {
        clockAtStart = epochSeconds - (long) answers.now();
    }

    private static void answerLater(double delay, Runnable deliver) {
        answers.later(delay, deliver);
    }

    // From now on videos are watched to the end (or fail) and answered `delay` seconds after they were asked for.
    public static void hostAnswerVideos(boolean watched, double delay) {
        videoWatched = watched;
        videoDelay = delay;
    }

    // From now on purchases succeed (or fail) and are answered `delay` seconds after they were asked for.
    public static void hostAnswerPurchases(boolean made, double delay) {
        purchaseMade = made;
        purchaseDelay = delay;
    }

    // From now on date requests are answered with the clock's day (true) or not at all (false).
    public static void hostAnswerDates(boolean answered) {
        dateAnswered = answered;
        heldDate = 0;
    }

    // From now on date requests are answered with the day stamp `stamp`, however the clock moves.
    public static void hostHoldDate(long stamp) {
        dateAnswered = true;
        heldDate = stamp;
    }

    // Today on the game clock as a day stamp: year x 1000 + day of the year, local time.
    static long today() {
        long now = clockAtStart + (long) answers.now();
        LocalDateTime local = LocalDateTime.ofInstant(Instant.ofEpochSecond(now), ZoneId.systemDefault());
        return local.getYear() * 1000L + local.getDayOfYear();
    }

    public static boolean hasVideo(int which) { return true; }
    public static void showVideo(int type) {
        int result = videoWatched ? 1 : 0;
        answerLater(videoDelay, () -> VideoCallBack(result, 0));
    }
    public static void buyGoods(int product) {
        int result = purchaseMade ? 1 : 0;
        answerLater(purchaseDelay, () -> BuyCallBack(result, product));
    }
    public static void getDate() {
        if (!dateAnswered) return;
        long stamp = heldDate != 0 ? heldDate : today();
        answerLater(DATE_DELAY, () -> GetDateCallBack(stamp));
    }
    public static boolean isUpDate() { return false; }
    // The plug-in answers with the copy the host gave it, if any.
    public static void firebaseGetDate() { FacebookPlugin.hostCloudRequested(); }

    // Accepted and dropped: a development machine shows no ads and sends no analytics.
    public static void showInters(int type) {}
    public static void loadInters(int type) {}
    public static void showBanner(int type) {}
    public static void hideBanner(int type) {}
    public static void showNative(int type) {}
    public static void hideNative(int type) {}
    public static void UMStartLevel(int level) {}
    public static void UMFinishLevel(int level) {}
    public static void UMFailLevel(int level) {}
    public static void UMUserAgent(String event, String value) {}
    public static void dataPoint(String name, int days, int level) {}
    public static void dataPointVideo(String name, String place) {}
    public static void FirebaselogEvent(String event, String p1, String p2, String p3) {}
    public static void firebaseSaveDate(int level, int coins, String boosters, String stars) {}
}
