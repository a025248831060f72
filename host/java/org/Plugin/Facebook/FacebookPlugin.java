// The host's stand-in for the app's Facebook plug-in class: the game calls its static methods over JNI and it
// answers through the native callback, as a phone's plug-in would, each answer a short virtual delay after the
// request. A login succeeds with a fixed user id until the host says otherwise (hostAnswerLogins: the script's
// "login ok ID|fail|cancel"); a logout always succeeds; a login stays active from its successful answer until a
// logout's answer. The cloud copy the game asks for (through com/tolvane/TolvaneSdk.firebaseGetDate, which calls
// hostCloudRequested) is not answered until the host gives a text to answer with, as the first link of an account
// or a later one (hostAnswerCloud: the script's "cloud first FILE|again FILE|none").
// The host calls hostTick once a frame, on the game's main thread, after TolvaneSdk's, so the answers arrive
// between frames as a phone's main-thread posts would.
package org.Plugin.Facebook;

import org.standin.host.AnswerQueue;

public final class FacebookPlugin {
    private FacebookPlugin() {}

    // The plug-in's reports (login results, logouts, the cloud copy), linked by the host from the game library.
    public static native void nativeCallback(int event, String text);

    // The event numbers of the reports.
    private static final int EVENT_LOGIN = 0;
    private static final int EVENT_LOGOUT = 2;
    private static final int EVENT_CLOUD_FIRST = 10086;
    private static final int EVENT_CLOUD_AGAIN = 10087;

    // How a login is answered (hostAnswerLogins): with "success" and the user id, "failed" or "cancelled".
    public static final int LOGIN_OK = 0;
    public static final int LOGIN_FAIL = 1;
    public static final int LOGIN_CANCEL = 2;
    // How the cloud requests are answered (hostAnswerCloud): not at all, or as event 10086 or 10087.
    public static final int CLOUD_NONE = 0;
    public static final int CLOUD_FIRST = 1;
    public static final int CLOUD_AGAIN = 2;
    // The user id of a successful login until a script says otherwise; also in the host's README.
    public static final String DEFAULT_USER_ID = "10001";
    // Every answer comes this many seconds of virtual time after its request (as a network round trip would).
    private static final double ANSWER_DELAY = 0.5;

    private static int loginOutcome = LOGIN_OK;
    private static String loginUserId = DEFAULT_USER_ID;
    private static boolean loggedIn = false;
    // The event the cloud requests are answered with (0: none) and its text.
    private static int cloudEvent = 0;
    private static String cloudText = null;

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

    // From now on logins are answered with `outcome` (LOGIN_OK with `userId`, LOGIN_FAIL, LOGIN_CANCEL).
    public static void hostAnswerLogins(int outcome, String userId) {
        loginOutcome = outcome;
        loginUserId = userId == null ? "" : userId;
    }

    // From now on cloud requests are answered as `kind` says (CLOUD_FIRST, CLOUD_AGAIN) with `text`, or not at
    // all (CLOUD_NONE).
    public static void hostAnswerCloud(int kind, String text) {
        cloudEvent = kind == CLOUD_FIRST ? EVENT_CLOUD_FIRST : kind == CLOUD_AGAIN ? EVENT_CLOUD_AGAIN : 0;
        cloudText = text;
    }

    // The game asked the SDK for its cloud copy; the plug-in answers it as the host said.
    public static void hostCloudRequested() {
        if (cloudEvent == 0) return;
        int event = cloudEvent;
        String text = cloudText;
        answerLater(() -> nativeCallback(event, text));
    }

    private static void answerLater(Runnable deliver) {
        answers.later(ANSWER_DELAY, deliver);
    }

    public static void login(int number, String text) {
        int outcome = loginOutcome;
        String userId = loginUserId;
        answerLater(() -> {
            if (outcome == LOGIN_OK) {
                loggedIn = true;
                nativeCallback(EVENT_LOGIN, "success" + userId);
            } else {
                nativeCallback(EVENT_LOGIN, outcome == LOGIN_CANCEL ? "cancelled" : "failed");
            }
        });
    }

    public static void logout(int number) {
        answerLater(() -> {
            loggedIn = false;
            nativeCallback(EVENT_LOGOUT, null);
        });
    }

    public static boolean isLogin() {
        return loggedIn;
    }
}
