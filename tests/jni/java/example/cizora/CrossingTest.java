package example.cizora;

import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Duration;
import java.util.Collections;
import java.util.List;

/** Every call between the game and Java, made while the consent popup keeps the game from making any of its own. */
final class CrossingTest extends JvmTest {
    private static final List<String> TEXTS = List.of("", "plain", "画蛇添足", "😀𠮷\uDBFF\uDFFF", "a\0b", "é ");

    public static void main(String[] arguments) throws Exception {
        runCases(CrossingTest.class);
    }

    @Case
    void rewardVideosOfBothNetworks() {
        openBothNetworks();
        expectCall("start videos", "requestBudRewardVideo()");

        for (String reward : new String[] {"1", "0", null}) {
            String outcome = "1".equals(reward) ? "[earned]" : "[not earned]";
            expectCall("show video", "showBudRewardVideo()");
            JniTestHelper.budRewardVideoWillShow();
            awaitHeard("[video]");
            JniTestHelper.budRewardVideoFinished(reward);
            awaitHeard(outcome);
            JniTestHelper.requestNextRewardVideo();
            expectCalls("requestGDTRewardVideo()");

            expectCall("show video", "showGDTRewardVideo()");
            JniTestHelper.gdtRewardVideoWillShow();
            awaitHeard("[video]");
            JniTestHelper.gdtRewardVideoFinished(reward);
            awaitHeard(outcome);
        }
    }

    @Case
    void interstitialsOfBothNetworks() {
        openBothNetworks();
        expectCall("preload interstitial", "requestBudScreenVideo()");
        expectCall("show interstitial", "showBudScreenVideo()");
        JniTestHelper.budScreenVideoWillShow();
        JniTestHelper.budScreenVideoFinished();
        awaitHeard("[interstitial][closed]");

        expectCall("preload interstitial", "requestGDTInterstitial()");
        expectCall("show interstitial", "showGDTInterstitial()");
        JniTestHelper.gdtInterstitialWillShow();
        JniTestHelper.gdtInterstitialFinished();
        awaitHeard("[interstitial][closed]");
    }

    @Case
    void eventsOfANetworkThatWasNotAskedAreDropped() {
        openBothNetworks();
        expectCall("show video", "showBudRewardVideo()");
        JniTestHelper.gdtRewardVideoWillShow();
        JniTestHelper.gdtRewardVideoFinished("1");
        playFor(Duration.ofMillis(300));
        expect("", Probe.ask("heard"));

        expectCall("show interstitial", "showBudScreenVideo()");
        JniTestHelper.gdtInterstitialWillShow();
        JniTestHelper.gdtInterstitialFinished();
        expect("", Probe.ask("heard"));
    }

    @Case
    void bannersAndFeedAdsNameTheirNetwork() {
        openBothNetworks();
        for (String network : List.of("bud", "gdt")) {
            expectCall("show banner", "requestBanner(" + network + ")");
            expectCall("show small banner", "requestSmallBanner(" + network + ")");
            expectCall("show feed ad", "requestFlow(" + network + ")");
        }
        expectCall("hide banner", "hiddenBanner()");
        expectCall("hide small banner", "hiddenSmallBanner()");
        expectCall("remove small banner", "removeSmallBanner()");
        expectCall("hide feed ad", "hiddenFlow()");
    }

    @Case
    void theLoginCodeReachesWeChat() {
        expectCall("log in", "weiXinLogin()");
        JniTestHelper.winXinLoginOnResp(null);
        awaitHeard("[not bound]");
        JniTestHelper.winXinLoginOnResp("the code");
        awaitRequest("/access_token", "&code=the code");
        expectCall("mark logged in", "setHaveLogin(1)");
    }

    @Case
    void thePosterIsSharedWithAFriendOrTheTimeline() {
        Probe.act("open poster");
        Path poster = dataFolder.resolve("share_image.jpg");
        playUntil("the poster written", () -> Files.exists(poster));
        tapButton("friend button");
        expectCalls("shareTo(" + poster + ",false)");
        tapButton("timeline button");
        expectCalls("shareTo(" + poster + ",true)");
    }

    @Case
    void anActivityWithoutAdsOrWeChatStillAnswers() {
        answersByItself = true;
        openBothNetworks();
        for (int network = 0; network < 2; ++network) {
            Probe.act("show video");
            awaitHeard("[not earned]");
            Probe.act("show interstitial");
            awaitHeard("[closed]");
        }
        Probe.act("log in");
        awaitHeard("[not bound]");
    }

    @Case
    void textsSurviveBothWays() {
        for (String text : TEXTS) {
            Probe.act("copy", text);
            expectCalls("copyToClipboard(" + text + ")");
            answers.put("getOpenUUIDValue", text);
            expect(text, Probe.ask("uuid"));
        }
    }

    @Case
    void brokenTextsAreMended() {
        Probe.act("copy", new byte[] {'a', (byte) 0xFF, 'b', (byte) 0xE6, (byte) 0x88});
        expectCalls("copyToClipboard(a\uFFFDb\uFFFD)");
        answers.put("getOpenUUIDValue", "\uDE00a\uD83Db\uD83D");
        expect("\uFFFDa\uFFFDb\uFFFD", Probe.ask("uuid"));
    }

    /** An exception left pending would be thrown here, as soon as the probe returned. */
    @Case
    void missingMethodsNullsAndExceptionsAreSkipped() {
        Probe.act("call what is missing");
        expectCalls();
        expect("", Probe.ask("uuid"));

        answers.put("getOpenUUIDValue", "never answered");
        duringCalls = () -> {
            throw new UnsupportedOperationException();
        };
        expect("", Probe.ask("uuid"));
        Probe.act("copy many times", "text");
        expect(200, Collections.frequency(calls, "copyToClipboard(text)"));
    }

    private void openBothNetworks() {
        StringBuilder switches = new StringBuilder("open_gdt_splash=1");
        for (String ad : List.of("rewardvideo", "interstitial", "banner", "small_banner", "flow")) {
            switches.append("&open_bud_%1$s=1&open_gdt_%1$s=1&bud_mod_%1$s=1&gdt_mod_%1$s=2".formatted(ad));
        }
        Probe.act("load switches", switches.toString());
        expectCalls("isOpenGDTAndBudSplash(1,0)");
    }

    private void expectCall(String action, String call) {
        Probe.act(action);
        expectCalls(call);
    }

    private void tapButton(String button) {
        String[] place = Probe.ask(button).split(" ");
        tap(Float.parseFloat(place[0]) * WIDTH, Float.parseFloat(place[1]) * HEIGHT);
    }

    private void awaitHeard(String expected) {
        StringBuilder heard = new StringBuilder();
        playUntil(expected, () -> !heard.append(Probe.ask("heard")).isEmpty());
        expect(expected, heard.toString());
    }
}
