// The engine's native entry points as the app's Java part declares them. The host calls the same functions
// straight from C++ (by their JNI names, with this class as the jclass), so these declarations document the
// wire and give the host a real class to pass.
package org.standin.engine;

public final class EngineNative {
    private EngineNative() {}

    public static native void nativeSetAssetPaths(String[] directories);
    public static native void nativeSetWritablePath(String directory);
    public static native void nativeSetClock(long epochSeconds);
    public static native void nativeSeed(int seed);
    public static native void nativeSetLogEcho(boolean echo);
    public static native void nativeInit(int width, int height);
    public static native void nativeTick(double seconds);
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesMove(int id, float x, float y);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesCancel(int id, float x, float y);
    public static native void nativeKeyBack();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native String nativeDump();
    public static native String nativeTakeLog();
    public static native boolean nativeIsIdle();
    public static native float[] nativeDesignSize();
    public static native void nativeShutdown();
}
