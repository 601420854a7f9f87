package example.cizora;

import static java.nio.charset.StandardCharsets.UTF_8;

/** The Java end of Probe.cpp. Texts cross as bytes, so that a fault in the library's conversion can't cancel out. */
final class Probe {
    private Probe() {}

    static void act(String action) {
        act(action, "");
    }

    static void act(String action, String text) {
        act(action, text.getBytes(UTF_8));
    }

    static void act(String action, byte[] text) {
        act(action.getBytes(UTF_8), text);
    }

    static String ask(String question) {
        return new String(ask(question.getBytes(UTF_8)), UTF_8);
    }

    private static native void act(byte[] action, byte[] text);
    private static native byte[] ask(byte[] question);
}
