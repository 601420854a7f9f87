package example.cizora;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.time.Duration;
import java.util.Arrays;
import java.util.stream.IntStream;

/** Plays the library as it ships, by touches alone. */
final class LifeCycleTest extends JvmTest {
    // Across the screen, where the consent popup has its two buttons.
    private static final float REFUSE_COLUMN = 0.33f * WIDTH;
    private static final float ACCEPT_COLUMN = 0.67f * WIDTH;

    private static final String HOME_REPORTS_SPLASH = "isOpenGDTAndBudSplash(";

    public static void main(String[] arguments) throws Exception {
        runCases(LifeCycleTest.class);
    }

    @Case
    void consentLeadsHomeAndIsRemembered() {
        answers.put("getOpenUUIDValue", "the-uuid");
        answers.put("getAndroidIDValue", "the-id");
        answers.put("getDeviceInfo", "&model=test");
        expect(true, tick());
        int[] welcome = pixels().clone();
        expect(true, IntStream.of(welcome).allMatch(pixel -> pixel >>> 24 == 0xFF));

        tapUpwards(ACCEPT_COLUMN);
        expectCalls("setHaveAgreeSecre(1)");
        awaitRequest("/basedata/", "&uuid=the-uuid");
        awaitCall("requestBudRewardVideo()");
        awaitCall(HOME_REPORTS_SPLASH);
        awaitRequest("/saveUserInfo/", "&uuid=the-uuid", "&androidid=the-id", "&model=test");
        expect(false, Arrays.equals(welcome, pixels()));

        stop();
        calls.clear();
        launch();
        awaitCall(HOME_REPORTS_SPLASH);
    }

    @Case
    void refusalClosesTheGame() {
        answersByItself = true;
        tapUpwards(REFUSE_COLUMN);
        playUntil("the game close", () -> !isRunning());
        expectCalls("setHaveAgreeSecre(0)");
    }

    @Case
    void javaMayStopTheGameFromInsideACall() {
        duringCalls = this::stop;
        tapUpwards(ACCEPT_COLUMN);
        expect(false, isRunning());
        expectCalls("setHaveAgreeSecre(1)");
        duringCalls = () -> {};
        launch();
    }

    @Case
    void timeStandsStillInTheBackground() {
        tapUpwards(ACCEPT_COLUMN);
        enterBackground();
        calls.clear();
        // The first video is due a second after the consent.
        playFor(Duration.ofMillis(1500));
        expectCalls();
        enterForeground();
        awaitCall("requestBudRewardVideo()");
    }

    @Case
    void everyEventIsExportedAndHarmlessWhenUnaskedForOrLate() throws Exception {
        reportEveryEvent();
        playFor(Duration.ofMillis(200));
        expectCalls("requestBudRewardVideo()");
        stop();
        reportEveryEvent();
        expectCalls();
    }

    private static void reportEveryEvent() throws Exception {
        for (Method method : JniTestHelper.class.getDeclaredMethods()) {
            if (Modifier.isNative(method.getModifiers())) method.invoke(null, new Object[method.getParameterCount()]);
        }
    }

    /** Finds a button of the consent popup wherever its picture puts it, within the lower half of the screen. */
    private void tapUpwards(float x) {
        for (int y = HEIGHT; y > HEIGHT / 2; y -= 8) tap(x, y);
    }
}
