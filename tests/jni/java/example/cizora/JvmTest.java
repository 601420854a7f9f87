package example.cizora;

import static java.nio.charset.StandardCharsets.UTF_8;

import com.sun.net.httpserver.HttpServer;
import java.io.File;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.reflect.Method;
import java.net.InetSocketAddress;
import java.net.URLDecoder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Duration;
import java.time.Instant;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Objects;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.locks.LockSupport;
import java.util.function.BooleanSupplier;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** An activity that records the game's calls and requests. Each case gets a new one, on a first start of the game. */
abstract class JvmTest extends AppActivity {
    @Retention(RetentionPolicy.RUNTIME)
    @interface Case {}

    static final int WIDTH = 270;
    static final int HEIGHT = 480;

    private static final Duration FRAME = Duration.ofMillis(16);
    private static final Duration PATIENCE = Duration.ofMinutes(1);

    /** Each written as "method(first,second)". */
    final List<String> calls = new ArrayList<>();
    final Map<String, String> answers = new HashMap<>();
    /** Runs inside each call, before it is answered. */
    Runnable duringCalls = () -> {};
    /** While false, the case itself plays the ad networks and WeChat. */
    boolean answersByItself = false;
    Path dataFolder;

    private final List<String> requests = new CopyOnWriteArrayList<>();
    private HttpServer server;

    JvmTest() {
        super(WIDTH, HEIGHT);
    }

    static void runCases(Class<? extends JvmTest> type) throws Exception {
        Method[] methods = type.getDeclaredMethods();
        Arrays.sort(methods, Comparator.comparing(Method::getName));
        for (Method method : methods) {
            if (!method.isAnnotationPresent(Case.class)) continue;
            System.out.println("case " + method.getName());
            JvmTest test = type.getDeclaredConstructor().newInstance();
            test.run(method);
        }
    }

    private void run(Method method) throws Exception {
        Path scratch = Files.createTempDirectory("cizora");
        dataFolder = scratch.resolve("成语😀");
        server = HttpServer.create(new InetSocketAddress("127.0.0.1", 0), 0);
        server.createContext("/", exchange -> {
            requests.add(URLDecoder.decode(exchange.getRequestURI().toString(), UTF_8));
            exchange.sendResponseHeaders(200, -1);
            exchange.close();
        });
        server.start();
        try {
            launch();
            method.invoke(this);
        } finally {
            stop();
            server.stop(0);
            try (Stream<Path> files = Files.walk(scratch)) {
                files.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
            }
        }
    }

    final void launch() {
        String origin = "http://127.0.0.1:" + server.getAddress().getPort();
        expect(true, start(Path.of(System.getProperty("cizora.assets")), dataFolder, origin));
        expectCalls("setHaveLogin(0)");
    }

    @Override
    protected final void perform(String call, Object... arguments) {
        calls.add(Stream.of(arguments).map(String::valueOf).collect(Collectors.joining(",", call + "(", ")")));
        duringCalls.run();
        if (answersByItself) super.perform(call, arguments);
    }

    @Override
    protected final String lookUp(String question) {
        duringCalls.run();
        return answers.get(question);
    }

    final void tap(float x, float y) {
        touch(TOUCH_BEGAN, x, y);
        touch(TOUCH_ENDED, x, y);
        tick();
    }

    final void playUntil(String what, BooleanSupplier happened) {
        Instant deadline = Instant.now().plus(PATIENCE);
        while (!happened.getAsBoolean()) {
            if (Instant.now().isAfter(deadline)) {
                throw new AssertionError("never saw " + what + "; calls " + calls + ", requests " + requests);
            }
            LockSupport.parkNanos(FRAME.toNanos());
            tick();
        }
    }

    final void playFor(Duration duration) {
        Instant end = Instant.now().plus(duration);
        playUntil("the time pass", () -> Instant.now().isAfter(end));
    }

    final void awaitCall(String start) {
        playUntil(start, () -> calls.stream().anyMatch(call -> call.startsWith(start)));
    }

    /** Waits for one request whose decoded address holds all the pieces. */
    final void awaitRequest(String... pieces) {
        playUntil(Arrays.toString(pieces),
                () -> requests.stream().anyMatch(address -> Stream.of(pieces).allMatch(address::contains)));
    }

    /** Expects just these calls since it was last asked. */
    final void expectCalls(String... expected) {
        expect(List.of(expected), calls);
        calls.clear();
    }

    static void expect(Object expected, Object actual) {
        if (!Objects.equals(expected, actual)) throw new AssertionError("expected " + expected + ", got " + actual);
    }
}
