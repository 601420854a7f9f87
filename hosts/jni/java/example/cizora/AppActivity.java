package example.cizora;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * Loads the game, gives it a screen, frames and touches, and takes its calls. One activity runs at a time, and all but
 * {@link #post} belongs to one thread.
 *
 * <p>By itself it has no ads, no WeChat and no device to describe, and tells the game so. An app that has them
 * overrides {@link #perform} and {@link #lookUp}.
 */
public class AppActivity {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    private static AppActivity current;

    static {
        System.loadLibrary("cizora");
    }

    private final int width;
    private final int height;
    private final int[] pixels;
    private final Queue<Runnable> posted = new ConcurrentLinkedQueue<>();
    private boolean running;

    /** The size of the screen, in pixels. */
    public AppActivity(int width, int height) {
        this.width = width;
        this.height = height;
        pixels = new int[width * height];
    }

    /**
     * Starts the game in place of any that runs; false if it cannot.
     *
     * @param server an origin such as "http://127.0.0.1:8080" to take the game server's and WeChat's place, or null
     */
    public final boolean start(Path assetFolder, Path dataFolder, String server) {
        if (!Files.isDirectory(dataFolder) && !dataFolder.toFile().mkdirs()) return false;
        if (current != null) current.stop();
        current = this;
        running = nativeStart(assetFolder.toString(), dataFolder.toString(), server, width, height);
        return running;
    }

    /** Runs one frame, of sixty a second; true when {@link #pixels} have changed. */
    public final boolean tick() {
        for (int due = posted.size(); due > 0 && running && !posted.isEmpty(); --due) posted.remove().run();
        return running && nativeTick(pixels);
    }

    /** The screen as 0xAARRGGBB, row by row from the top. */
    public final int[] pixels() {
        return pixels;
    }

    /** In pixels from the upper-left corner. */
    public final void touch(int phase, float x, float y) {
        if (running) nativeTouch(phase, x, y);
    }

    public final void enterBackground() {
        if (running) nativeEnterBackground();
    }

    public final void enterForeground() {
        if (running) nativeEnterForeground();
    }

    public final void stop() {
        if (!running) return;
        running = false;
        nativeStop();
        posted.clear();
    }

    public final boolean isRunning() {
        return running;
    }

    /** Runs the task before the next frame. It is the way to {@link JniTestHelper} from any thread. */
    public final void post(Runnable task) {
        posted.add(task);
    }

    /** Carries out the call of that name. The game waits for the end of every ad shown, and of every login. */
    protected void perform(String call, Object... arguments) {
        switch (call) {
            case "showGDTRewardVideo" -> post(() -> JniTestHelper.gdtRewardVideoFinished("0"));
            case "showBudRewardVideo" -> post(() -> JniTestHelper.budRewardVideoFinished("0"));
            case "showGDTInterstitial" -> post(JniTestHelper::gdtInterstitialFinished);
            case "showBudScreenVideo" -> post(JniTestHelper::budScreenVideoFinished);
            case "weiXinLogin" -> post(() -> JniTestHelper.winXinLoginOnResp(""));
            case "setHaveAgreeSecre" -> {
                // The notice of a refusal promises that the game closes.
                if ("0".equals(arguments[0])) post(this::stop);
            }
            default -> {}
        }
    }

    /** Answers the question of that name about the device; null when there is no answer. */
    protected String lookUp(String question) {
        return null;
    }

    // The game finds what follows by name and signature.

    static void requestGDTRewardVideo() { current.perform("requestGDTRewardVideo"); }
    static void showGDTRewardVideo() { current.perform("showGDTRewardVideo"); }
    static void requestBudRewardVideo() { current.perform("requestBudRewardVideo"); }
    static void showBudRewardVideo() { current.perform("showBudRewardVideo"); }
    static void requestGDTInterstitial() { current.perform("requestGDTInterstitial"); }
    static void showGDTInterstitial() { current.perform("showGDTInterstitial"); }
    static void requestBudScreenVideo() { current.perform("requestBudScreenVideo"); }
    static void showBudScreenVideo() { current.perform("showBudScreenVideo"); }

    // The network is "bud" or "gdt".
    static void requestBanner(String network) { current.perform("requestBanner", network); }
    static void hiddenBanner() { current.perform("hiddenBanner"); }
    static void requestSmallBanner(String network) { current.perform("requestSmallBanner", network); }
    static void hiddenSmallBanner() { current.perform("hiddenSmallBanner"); }
    static void removeSmallBanner() { current.perform("removeSmallBanner"); }
    static void requestFlow(String network) { current.perform("requestFlow", network); }
    static void hiddenFlow() { current.perform("hiddenFlow"); }

    // Each flag is "1" or "0".
    static void isOpenGDTAndBudSplash(String gdt, String bud) { current.perform("isOpenGDTAndBudSplash", gdt, bud); }
    static void setHaveAgreeSecre(String agreed) { current.perform("setHaveAgreeSecre", agreed); }
    static void setHaveLogin(String loggedIn) { current.perform("setHaveLogin", loggedIn); }

    static void weiXinLogin() { current.perform("weiXinLogin"); }
    static void shareTo(String picture, boolean toTimeline) { current.perform("shareTo", picture, toTimeline); }
    static void copyToClipboard(String text) { current.perform("copyToClipboard", text); }

    static String getOpenUUIDValue() { return current.lookUp("getOpenUUIDValue"); }
    static String getAndroidIDValue() { return current.lookUp("getAndroidIDValue"); }
    /** Whole query parameters, each beginning with an ampersand. */
    static String getDeviceInfo() { return current.lookUp("getDeviceInfo"); }

    private static native boolean nativeStart(String assets, String data, String server, int width, int height);
    private static native boolean nativeTick(int[] pixels);
    private static native void nativeTouch(int phase, float x, float y);
    private static native void nativeEnterBackground();
    private static native void nativeEnterForeground();
    private static native void nativeStop();
}
