package example.cizora;

/**
 * What the ad networks and WeChat report to the game. Call these on the thread that runs the frames; they do nothing
 * while no game runs. A null string counts as an empty one.
 */
public final class JniTestHelper {
    static {
        System.loadLibrary("cizora");
    }

    private JniTestHelper() {}

    /** Has the game choose a network and preload its next reward video. */
    public static native void requestNextRewardVideo();

    // The reward is "1" when it was earned.
    public static native void gdtRewardVideoWillShow();
    public static native void gdtRewardVideoFinished(String reward);
    public static native void budRewardVideoWillShow();
    public static native void budRewardVideoFinished(String reward);

    public static native void gdtInterstitialWillShow();
    public static native void gdtInterstitialFinished();
    public static native void budScreenVideoWillShow();
    public static native void budScreenVideoFinished();

    /** WeChat's authorisation code, or "" when there is none. */
    public static native void winXinLoginOnResp(String code);
}
